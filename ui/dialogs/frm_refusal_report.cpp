#include "ui/dialogs/frm_refusal_report.h"

#include "config/qt_text.h"
#include "ui/dialogs/dialog_background.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/named_widget.h"
#include "ui/dialogs/wrapping_item_delegate.h"
#include "ui/kit/fonts.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace norvel {
namespace {

enum Column { WhereColumn, NameColumn, ReasonColumn, ColumnCount };

} // namespace

frmRefusalReport::frmRefusalReport(const RefusalReport& report, int language,
                                   std::uint32_t colorFull, QWidget* parent)
    : QDialog(parent), language_(language) {
    setObjectName(QStringLiteral("frmRefusalReport"));
    setModal(true);
    buildLayout();
    applyDialogBackground(this, colorFull, {this, cmdApply, cmdCancel});
    applyLanguage(report);
    showRows(report);
    resize(sizeHint().expandedTo(QSize(grdRefusals->isHidden() ? 460 : 720, 0)));
}

void frmRefusalReport::buildLayout() {
    lblRefusalHeading = namedWidget<QLabel>("lblRefusalHeading", this);
    lblRefusalHeading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grdRefusals = namedWidget<QTreeWidget>("grdRefusals", this);
    grdRefusals->setColumnCount(ColumnCount);
    grdRefusals->setRootIsDecorated(false);
    grdRefusals->setAlternatingRowColors(true);
    wrapLongTexts(grdRefusals);
    grdRefusals->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QHeaderView* header = grdRefusals->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(WhereColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    lblRefusalSummary = namedWidget<QLabel>("lblRefusalSummary", this);
    lblRefusalSummary->setWordWrap(true);
    cmdApply = namedWidget<QPushButton>("cmdApply", this);
    cmdApply->setDefault(true);
    cmdCancel = namedWidget<QPushButton>("cmdCancel", this);

    QDialogButtonBox* buttons = acceptCancelButtons(this, cmdApply, cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->addWidget(lblRefusalHeading);
    column->addWidget(grdRefusals, 1);
    column->addWidget(lblRefusalSummary);
    column->addWidget(buttons);
}

void frmRefusalReport::applyLanguage(const RefusalReport& report) {
    setInterfaceFont(this, language_);
    QFont headingFont = font();
    headingFont.setBold(true);
    lblRefusalHeading->setFont(headingFont);
    lblRefusalHeading->setText(report.heading);
    lblRefusalHeading->setHidden(report.heading.isEmpty());
    setWindowTitle(qtText(report.caption, language_));
    grdRefusals->setAccessibleName(qtText(report.caption, language_));
    grdRefusals->setHeaderLabels({qtText(report.whereColumn, language_),
                                  qtText(TextId::gstrSetReportName, language_),
                                  qtText(TextId::gstrReportReason, language_)});
    grdRefusals->setColumnHidden(NameColumn, !report.withNames);
    lblRefusalSummary->setText(report.summary);
    cmdApply->setText(qtText(TextId::gstrCmdApply, language_));
    cmdCancel->setText(qtText(report.canApply ? TextId::gstrCancel : TextId::gstrClose, language_));
    cmdApply->setHidden(!report.canApply);
    cmdCancel->setDefault(!report.canApply);
}

// Room for the rows, up to a dozen before the list scrolls.
void frmRefusalReport::showRows(const RefusalReport& report) {
    const QIcon refused = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    for (const RefusalRow& row : report.rows) {
        auto* item = new QTreeWidgetItem({row.where, row.name, row.reason});
        item->setIcon(WhereColumn, refused);
        item->setToolTip(ReasonColumn, row.reason);
        grdRefusals->addTopLevelItem(item);
    }
    grdRefusals->setHidden(report.rows.isEmpty());
    const int rows = std::clamp(int(report.rows.size()), 3, 12);
    grdRefusals->setMinimumHeight(grdRefusals->header()->sizeHint().height() +
                                  rows * (fontMetrics().lineSpacing() + 6) +
                                  2 * grdRefusals->frameWidth());
}

} // namespace norvel
