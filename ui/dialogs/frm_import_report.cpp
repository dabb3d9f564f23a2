#include "ui/dialogs/frm_import_report.h"

#include "config/qt_text.h"
#include "core/csv_import_summary.h"
#include "ui/dialogs/dialog_background.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/kit/fonts.h"
#include "ui/kit/widget_helpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace norvel {
namespace {

enum Column { LineColumn, LocationColumn, ResultColumn, DetailsColumn, ColumnCount };

struct KindLook {
    TextId text;
    QStyle::StandardPixmap icon;
    QColor colour;
};

KindLook lookOf(CsvIssue::Kind kind) {
    switch (kind) {
    case CsvIssue::Kind::Skipped:
        return {TextId::gstrImportSkipped, QStyle::SP_MessageBoxCritical, QColor(0xa3, 0x1f, 0x1f)};
    case CsvIssue::Kind::Changed:
        return {TextId::gstrImportChanged, QStyle::SP_MessageBoxWarning, QColor(0x8a, 0x5a, 0x00)};
    case CsvIssue::Kind::Note:
        break;
    }
    return {TextId::gstrImportNote, QStyle::SP_MessageBoxInformation, QColor(0x2c, 0x4a, 0x6b)};
}

// Chinese sentences follow each other without a blank.
QString sentences(const QStringList& parts, int language) {
    return parts.join(language == kEnglish ? QStringLiteral(" ") : QString());
}

QTreeWidgetItem* issueItem(const CsvIssue& issue, int language, const QStyle& style) {
    const KindLook look = lookOf(issue.kind);
    const QString reason = qtText(issue.reason, language);
    auto* item = new QTreeWidgetItem({issue.line > 0 ? QString::number(issue.line) : QString(),
                                      QString::fromStdString(issue.location),
                                      qtText(look.text, language), reason});
    item->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(LocationColumn, Qt::AlignCenter);
    item->setIcon(ResultColumn, style.standardIcon(look.icon));
    item->setForeground(ResultColumn, look.colour);
    item->setToolTip(DetailsColumn, reason);
    return item;
}

} // namespace

frmImportReport::frmImportReport(const CsvImport& import, const QString& source, int language,
                                 std::uint32_t colorFull, QWidget* parent)
    : QDialog(parent), language_(language) {
    setObjectName(QStringLiteral("frmImportReport"));
    setModal(true);
    buildLayout();
    applyDialogBackground(this, colorFull, {this, cmdApply, cmdCancel});
    applyLanguage(source);
    if (!import.programming) {
        lblImportSummary->setText(
            qtText(TextId::gstrImportNotList, language_).arg(qtText(*import.error, language_)));
        grdImportReport->hide();
        offerOnlyClose();
    } else {
        showIssues(import);
        showSummary(import);
    }
    fitToReport();
}

// Room for the report's rows, up to a dozen before it scrolls.
void frmImportReport::fitToReport() {
    constexpr int kFewestRows = 4;
    constexpr int kMostRows = 12;
    if (!grdImportReport->isHidden()) {
        const int rows = std::clamp(grdImportReport->topLevelItemCount(), kFewestRows, kMostRows);
        grdImportReport->setMinimumHeight(grdImportReport->header()->sizeHint().height() +
                                          rows * grdImportReport->sizeHintForRow(0) +
                                          2 * grdImportReport->frameWidth());
    }
    resize(sizeHint().expandedTo(QSize(grdImportReport->isHidden() ? 480 : 760, 0)));
}

void frmImportReport::buildLayout() {
    lblImportSource = new QLabel(this);
    lblImportSource->setObjectName(QStringLiteral("lblImportSource"));
    lblImportSource->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grdImportReport = new QTreeWidget(this);
    grdImportReport->setObjectName(QStringLiteral("grdImportReport"));
    grdImportReport->setColumnCount(ColumnCount);
    grdImportReport->setRootIsDecorated(false);
    grdImportReport->setAlternatingRowColors(true);
    grdImportReport->setWordWrap(true);
    grdImportReport->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QHeaderView* header = grdImportReport->header();
    header->setStretchLastSection(true);
    for (int column : {LineColumn, LocationColumn, ResultColumn})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    lblImportSummary = new QLabel(this);
    lblImportSummary->setObjectName(QStringLiteral("lblImportSummary"));
    lblImportSummary->setWordWrap(true);
    cmdApply = new QPushButton(this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdApply->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    QDialogButtonBox* buttons = acceptCancelButtons(this, cmdApply, cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->addWidget(lblImportSource);
    column->addWidget(grdImportReport, 1);
    column->addWidget(lblImportSummary);
    column->addWidget(buttons);
}

void frmImportReport::applyLanguage(const QString& source) {
    setInterfaceFont(this, language_);
    QFont headingFont = font();
    headingFont.setBold(true);
    lblImportSource->setFont(headingFont);
    setWindowTitle(qtText(TextId::gstrImportCaption, language_));
    grdImportReport->setAccessibleName(qtText(TextId::gstrImportCaption, language_));
    lblImportSource->setText(qtText(TextId::gstrImportSource, language_).arg(source));
    grdImportReport->setHeaderLabels({qtText(TextId::gstrImportLine, language_),
                                      qtText(TextId::gstrImportLocation, language_),
                                      qtText(TextId::gstrImportResult, language_),
                                      qtText(TextId::gstrImportDetails, language_)});
    cmdApply->setText(qtText(TextId::gstrCmdApply, language_));
    cmdCancel->setText(qtText(TextId::gstrCancel, language_));
}

void frmImportReport::showIssues(const CsvImport& import) {
    for (const CsvIssue& issue : import.issues)
        grdImportReport->addTopLevelItem(issueItem(issue, language_, *style()));
    grdImportReport->setHidden(import.issues.empty());
}

void frmImportReport::showSummary(const CsvImport& import) {
    const CsvImportSummary summary = summarizeImport(import);
    QStringList text = {qtText(TextId::gstrImportSummary, language_)
                            .arg(summary.channels)
                            .arg(summary.skippedRows)
                            .arg(summary.changedRows)};
    if (summary.channels == 0) {
        text.append(qtText(TextId::gstrImportNothing, language_));
        offerOnlyClose();
    } else if (import.issues.empty()) {
        text.append(qtText(TextId::gstrImportAsWritten, language_));
    }
    lblImportSummary->setText(sentences(text, language_));
}

void frmImportReport::offerOnlyClose() {
    cmdApply->hide();
    cmdCancel->setText(qtText(TextId::gstrClose, language_));
    cmdCancel->setDefault(true);
}

} // namespace norvel
