#pragma once

#include "core/radio_image.h"
#include "ui/seams/prompter.h"
#include "ui/window/recent_file_menu.h"

#include <QString>
#include <optional>

namespace norvel {

class ChannelEditor;
class CommandBars;
class FileChooser;
class Messenger;
class ProgrammingDocument;
class ProgrammingLoader;
class SettingsStore;
class UnsavedWork;
struct WindowSettings;

// New, Open, Save, Save As and the recent-file entries of the File menu.
class WindowFileCommands {
  public:
    WindowFileCommands(ProgrammingDocument& document, const WindowSettings& settings,
                       Messenger& messages, SettingsStore& store, ChannelEditor& editor,
                       CommandBars& bars, ProgrammingLoader& loader, FileChooser& chooser,
                       UnsavedWork& unsaved, QString programFolder);

    void NewFile();
    void OpenFile();
    // Open without the dialog: a file named on the command line.
    void openPath(const QString& path);
    void SaveFile();
    void SaveAsFile();
    void mnuRecentFile_Click(int index);

  private:
    // The file that stands in when none is current.
    QString workingFilePath() const;
    QString dialogStartPath() const;
    // Reads a data file into the window; "Wrong file type!" with `failureIcon` when it
    // cannot be read.
    bool showFile(const QString& path, PromptIcon failureIcon);
    std::optional<RadioImage> encodeImage();
    bool writeImage(const QString& path);

    ProgrammingDocument& document_;
    const WindowSettings& settings_;
    Messenger& messages_;
    SettingsStore& store_;
    ChannelEditor& editor_;
    ProgrammingLoader& loader_;
    FileChooser& chooser_;
    UnsavedWork& unsaved_;
    QString programFolder_;
    RecentFileMenu recent_;
};

} // namespace norvel
