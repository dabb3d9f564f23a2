#pragma once

#include "core/interface_texts.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace norvel {

// A row of what a command cannot do: where (a set's channel or a channel of the table), its
// name where it has one, and why.
struct RefusalRow {
    QString where;
    QString name;
    QString reason;
};

struct RefusalReport {
    TextId caption = TextId::gstrSetReportCaption;
    QString heading;                               // above the list; none when empty
    TextId whereColumn = TextId::gstrCheckChannel; // the first column's heading
    bool withNames = false;                        // shows the Name column
    QList<RefusalRow> rows;
    QString summary;
    bool canApply = true; // false: there is nothing to apply, and only Close is offered
};

// What a command will do and what it refuses, shown before it is applied, as the import
// report shows an import. Apply accepts the dialog; Cancel and the close box reject it.
class frmRefusalReport : public QDialog {
    Q_OBJECT

  public:
    // `colorFull` is the configured background, 0x00BBGGRR.
    frmRefusalReport(const RefusalReport& report, int language, std::uint32_t colorFull,
                     QWidget* parent = nullptr);

  private:
    void buildLayout();
    void applyLanguage(const RefusalReport& report);
    void showRows(const RefusalReport& report);

    int language_;
    QLabel* lblRefusalHeading = nullptr;
    QTreeWidget* grdRefusals = nullptr;
    QLabel* lblRefusalSummary = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace norvel
