#pragma once

#include "ui/print/channel_sheet.h"

#include <QString>

class QWidget;

namespace norvel {

class DialogRunner;
class FileChooser;
class Messenger;
class ProgrammingDocument;
struct WindowSettings;

// Print, Print Preview and Export PDF of the channel sheet.
class PrintCommands {
  public:
    // The sheet carries the title of `window`, and the print dialogs open over it.
    PrintCommands(const ProgrammingDocument& document, const WindowSettings& settings,
                  Messenger& messages, DialogRunner& dialogs, QWidget* window, FileChooser& chooser,
                  QString programFolder);

    void mnuPrint_Click();
    void mnuPrintPreview_Click();
    void mnuExportPdf_Click();

  private:
    ChannelSheet sheet() const;

    const ProgrammingDocument& document_;
    const WindowSettings& settings_;
    Messenger& messages_;
    DialogRunner& dialogs_;
    QWidget* window_;
    FileChooser& chooser_;
    QString programFolder_;
};

} // namespace norvel
