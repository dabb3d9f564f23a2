#pragma once

#include "ui/file_chooser.h"
#include "ui/file_commands.h"
#include "ui/shut_down.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace norvel {

class frmMain;

// Everything around the channel editor: the settings file behind the window, the
// commands of the menus and the toolbar, start-up and shut-down.
class MainShell {
  public:
    // Runs from `programFolder`, or from the per-user folder when "Data" and "Setting"
    // cannot be made there.
    MainShell(frmMain& window, const QString& programFolder, std::unique_ptr<FileChooser> chooser,
              std::function<void()> endProgram);

    void startUp(std::optional<int> language = {});

    const QString& programFolder() const { return programFolder_; }
    FileCommands& fileCommands() { return files_; }
    ShutDown& shutDown() { return shutDown_; }
    QString configFilePath() const;

  private:
    void connectCommands();

    frmMain& window_;
    QString programFolder_;
    std::unique_ptr<FileChooser> chooser_;
    FileCommands files_;
    ShutDown shutDown_;
};

} // namespace norvel
