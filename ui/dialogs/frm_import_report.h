#pragma once

#include "core/chirp_csv.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace norvel {

// What a CHIRP CSV import will do, shown before it is applied: each row the radio cannot
// hold or holds changed, with its line and Location in the file, and the channels that
// will be in use. Apply accepts the dialog; Cancel and the close box reject it. A file that
// is not a channel list, or whose rows the radio cannot hold at all, offers only Close.
class frmImportReport : public QDialog {
    Q_OBJECT

  public:
    // `source` names the file in the heading; `colorFull` is the configured background,
    // 0x00BBGGRR.
    frmImportReport(const CsvImport& import, const QString& source, int language,
                    std::uint32_t colorFull, QWidget* parent = nullptr);

  private:
    void buildLayout();
    void applyLanguage(const QString& source);
    void showIssues(const CsvImport& import);
    void showSummary(const CsvImport& import);
    void offerOnlyClose();
    void fitToReport();

    int language_;
    QLabel* lblImportSource = nullptr;
    QTreeWidget* grdImportReport = nullptr;
    QLabel* lblImportSummary = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace norvel
