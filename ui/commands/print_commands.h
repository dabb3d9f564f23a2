#pragma once

#include <QString>

namespace norvel {

class FileChooser;
class frmMain;

// Print, Print Preview and Export PDF of the channel sheet.
class PrintCommands {
  public:
    PrintCommands(frmMain& window, FileChooser& chooser, QString programFolder);

    void mnuPrint_Click();
    void mnuPrintPreview_Click();
    void mnuExportPdf_Click();

  private:
    frmMain& window_;
    FileChooser& chooser_;
    QString programFolder_;
};

} // namespace norvel
