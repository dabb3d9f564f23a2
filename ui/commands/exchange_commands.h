#pragma once

#include <QString>

namespace norvel {

class FileChooser;
class frmMain;

// Import and Export of channel lists, and the comparison with a data file.
class ExchangeCommands {
  public:
    ExchangeCommands(frmMain& window, FileChooser& chooser, QString programFolder);

    void mnuImport_Click();
    void mnuExport_Click();
    void mnuCompareFile_Click();

  private:
    QString startFolder() const;

    frmMain& window_;
    FileChooser& chooser_;
    QString programFolder_;
};

} // namespace norvel
