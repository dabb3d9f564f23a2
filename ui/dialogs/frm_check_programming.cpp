#include "ui/dialogs/frm_check_programming.h"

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

enum Column { ChannelColumn, RuleColumn, SetColumn, FindingColumn, ColumnCount };

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

frmCheckProgramming::frmCheckProgramming(const std::vector<CheckFinding>& findings,
                                         const std::vector<ChannelSetError>& brokenSets,
                                         Purpose purpose, int language, std::uint32_t colorFull,
                                         QWidget* parent)
    : QDialog(parent), language_(language) {
    setObjectName(QStringLiteral("frmCheckProgramming"));
    setModal(true);
    buildLayout();
    applyDialogBackground(this, colorFull, {this, cmdWriteAnyway, cmdCancel});
    applyLanguage(purpose);
    showFindings(findings);
    showBrokenSets(brokenSets);
    resize(sizeHint().expandedTo(QSize(820, 0)));
}

void frmCheckProgramming::buildLayout() {
    lblFindings = namedWidget<QLabel>("lblFindings", this);
    grdFindings = namedWidget<QTreeWidget>("grdFindings", this);
    grdFindings->setColumnCount(ColumnCount);
    grdFindings->setRootIsDecorated(false);
    grdFindings->setAlternatingRowColors(true);
    wrapLongTexts(grdFindings);
    grdFindings->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QHeaderView* header = grdFindings->header();
    header->setStretchLastSection(true);
    for (int column : {ChannelColumn, RuleColumn, SetColumn})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    lblFindings->setBuddy(grdFindings);
    lblCheckSummary = namedWidget<QLabel>("lblCheckSummary", this);
    lblCheckSummary->setWordWrap(true);
    lblSetErrors = namedWidget<QLabel>("lblSetErrors", this);
    lblSetErrors->setWordWrap(true);
    lblSetErrors->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdWriteAnyway = namedWidget<QPushButton>("cmdWriteAnyway", this);
    cmdCancel = namedWidget<QPushButton>("cmdCancel", this);
    cmdCancel->setDefault(true);

    QDialogButtonBox* buttons = acceptCancelButtons(this, cmdWriteAnyway, cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(8);
    column->addWidget(lblFindings);
    column->addWidget(grdFindings, 1);
    column->addWidget(lblCheckSummary);
    column->addWidget(lblSetErrors);
    column->addWidget(buttons);
}

void frmCheckProgramming::applyLanguage(Purpose purpose) {
    setInterfaceFont(this, language_);
    const bool beforeWrite = purpose == Purpose::BeforeWrite;
    setWindowTitle(qtText(
        beforeWrite ? TextId::gstrCheckBeforeWriteCaption : TextId::gstrCheckCaption, language_));
    lblFindings->setText(qtText(TextId::gstrCheckList, language_));
    grdFindings->setAccessibleName(withoutAccessKey(lblFindings->text()));
    grdFindings->setHeaderLabels(
        {qtText(TextId::gstrCheckChannel, language_), qtText(TextId::gstrCheckRule, language_),
         qtText(TextId::gstrCheckSet, language_), qtText(TextId::gstrCheckFinding, language_)});
    cmdWriteAnyway->setText(qtText(TextId::gstrCmdWriteAnyway, language_));
    cmdWriteAnyway->setVisible(beforeWrite);
    cmdCancel->setText(qtText(beforeWrite ? TextId::gstrCancel : TextId::gstrClose, language_));
}

void frmCheckProgramming::showFindings(const std::vector<CheckFinding>& findings) {
    const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QIcon note = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    for (const CheckFinding& finding : findings) {
        QString rule = fromStd(checkRuleName(finding.rule, language_));
        if (finding.isNote())
            rule = qtText(TextId::gstrCheckNoteRule, language_).arg(rule);
        const QString sentence = fromStd(findingSentence(finding, language_));
        auto* item = new QTreeWidgetItem({fromStd(channelNumbersText(finding.channels, language_)),
                                          rule, fromStd(finding.set.in(language_)), sentence});
        item->setIcon(RuleColumn, finding.isNote() ? note : error);
        item->setToolTip(FindingColumn, sentence);
        grdFindings->addTopLevelItem(item);
    }
    const auto notes = std::count_if(findings.begin(), findings.end(),
                                     [](const CheckFinding& finding) { return finding.isNote(); });
    lblCheckSummary->setText(
        findings.empty()
            ? qtText(TextId::gstrCheckNothing, language_)
            : qtText(TextId::gstrCheckSummary, language_).arg(findings.size()).arg(notes));
    if (!cmdWriteAnyway->isHidden())
        lblCheckSummary->setText(lblCheckSummary->text() +
                                 (language_ == kEnglish ? QStringLiteral(" ") : QString()) +
                                 qtText(TextId::gstrCheckAskWrite, language_));
    grdFindings->setHidden(findings.empty());
    lblFindings->setHidden(findings.empty());
    const int rows = std::clamp(int(findings.size()), 4, 12);
    grdFindings->setMinimumHeight(grdFindings->header()->sizeHint().height() +
                                  rows * (fontMetrics().lineSpacing() + 6) +
                                  2 * grdFindings->frameWidth());
}

void frmCheckProgramming::showBrokenSets(const std::vector<ChannelSetError>& brokenSets) {
    QStringList lines = {qtText(TextId::gstrSetBroken, language_)};
    for (const ChannelSetError& error : brokenSets)
        lines << fromStd(channelSetErrorText(error, language_));
    lblSetErrors->setText(lines.join(QLatin1Char('\n')));
    lblSetErrors->setHidden(brokenSets.empty());
}

} // namespace norvel
