#pragma once

#include <QString>

class QWidget;

namespace norvel {

class DialogRunner;
class FileChooser;
class Messenger;
class ProgrammingComparison;
class ProgrammingDocument;
class StatusPanels;
struct WindowSettings;

// Import and Export of channel lists, and the comparison with a data file.
class ExchangeCommands {
  public:
    ExchangeCommands(ProgrammingDocument& document, const WindowSettings& settings,
                     Messenger& messages, StatusPanels& status, DialogRunner& dialogs,
                     QWidget* dialogParent, ProgrammingComparison& comparison, FileChooser& chooser,
                     QString programFolder);

    void mnuImport_Click();
    void mnuExport_Click();
    void mnuCompareFile_Click();

  private:
    QString startFolder() const;

    ProgrammingDocument& document_;
    const WindowSettings& settings_;
    Messenger& messages_;
    StatusPanels& status_;
    DialogRunner& dialogs_;
    QWidget* dialogParent_;
    ProgrammingComparison& comparison_;
    FileChooser& chooser_;
    QString programFolder_;
};

} // namespace norvel
