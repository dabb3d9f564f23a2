#include "ui/dialogs/frm_compare.h"

#include "config/qt_text.h"
#include "core/csv_text.h"
#include "core/difference_texts.h"
#include "core/interface_texts.h"
#include "ui/dialogs/dialog_background.h"
#include "ui/kit/fonts.h"
#include "ui/kit/widget_helpers.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace norvel {
namespace {

QPushButton* button(const char* name, QWidget* parent) {
    auto* created = new QPushButton(parent);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

} // namespace

frmCompare::frmCompare(const Programming& mine, const Programming& other, const CompareSides& sides,
                       const Catalogue& catalogue, int language, std::uint32_t colorFull,
                       QWidget* parent)
    : QDialog(parent), language_(language) {
    setObjectName(QStringLiteral("frmCompare"));
    setModal(true);
    buildLayout();
    fillDifferences(mine, other, catalogue);
    applyLanguage(sides);
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    applyDialogBackground(this, colorFull, {buttons.begin(), buttons.end()});
    if (differences_.empty()) {
        setMinimumWidth(360);
        adjustSize();
    } else
        resize(680, 440);
}

void frmCompare::buildLayout() {
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lstDifferences = new QTreeWidget(this);
    lstDifferences->setObjectName(QStringLiteral("lstDifferences"));
    lstDifferences->setColumnCount(4);
    lstDifferences->setRootIsDecorated(false);
    lstDifferences->setUniformRowHeights(true);
    lstDifferences->setAlternatingRowColors(true);
    lstDifferences->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QHeaderView* header = lstDifferences->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionResizeMode(3, QHeaderView::Stretch);

    cmdCopyText = button("cmdCopyText", this);
    cmdTakeOther = button("cmdTakeOther", this);
    cmdClose = button("cmdClose", this);
    cmdClose->setDefault(true);
    connect(cmdCopyText, &QPushButton::clicked, this, &frmCompare::cmdCopyText_Click);
    connect(cmdTakeOther, &QPushButton::clicked, this, &frmCompare::cmdTakeOther_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstDifferences, &QTreeWidget::itemSelectionChanged, this,
            [this] { cmdTakeOther->setEnabled(!lstDifferences->selectedItems().isEmpty()); });

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdCopyText, QDialogButtonBox::ActionRole);
    buttons->addButton(cmdTakeOther, QDialogButtonBox::ApplyRole);
    buttons->addButton(cmdClose, QDialogButtonBox::RejectRole);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblSummary);
    column->addWidget(lstDifferences);
    column->addWidget(buttons);
}

// An empty cell would read as nothing at all in a list: it says so, in grey.
void frmCompare::showValue(QTreeWidgetItem* item, int column, const std::string& value) const {
    if (!value.empty()) {
        item->setText(column, QString::fromStdString(value));
        return;
    }
    item->setText(column, qtText(TextId::gstrCmpEmpty, language_));
    item->setForeground(column, palette().color(QPalette::Disabled, QPalette::Text));
}

// Each row keeps its position in differences_, so the selection maps back to them.
void frmCompare::fillDifferences(const Programming& mine, const Programming& other,
                                 const Catalogue& catalogue) {
    differences_ = compareProgrammings(mine, other);
    for (std::size_t at = 0; at < differences_.size(); ++at) {
        const DifferenceTexts texts =
            describeDifference(differences_[at], mine, other, catalogue, language_);
        auto* item = new QTreeWidgetItem(lstDifferences);
        item->setText(0, QString::fromStdString(texts.where));
        item->setText(1, QString::fromStdString(texts.field));
        showValue(item, 2, texts.mine);
        showValue(item, 3, texts.other);
        item->setData(0, Qt::UserRole, static_cast<int>(at));
    }
    // With nothing to list, copy or take, only the message and Close remain.
    const bool same = differences_.empty();
    for (QWidget* control :
         std::initializer_list<QWidget*>{lstDifferences, cmdCopyText, cmdTakeOther})
        control->setVisible(!same);
    cmdTakeOther->setEnabled(false);
}

void frmCompare::applyLanguage(const CompareSides& sides) {
    setWindowTitle(qtText(TextId::gstrCmpCaption, language_));
    lstDifferences->setAccessibleName(qtText(TextId::gstrAccDifferences, language_));
    lstDifferences->setHeaderLabels({qtText(TextId::gstrCmpWhere, language_),
                                     qtText(TextId::gstrCmpField, language_), sides.mine,
                                     sides.other});
    lblSummary->setText(differences_.empty()
                            ? qtText(TextId::gstrCmpSame, language_).arg(sides.mine, sides.other)
                            : qtText(TextId::gstrCmpCount, language_).arg(differences_.size()));
    cmdCopyText->setText(qtText(TextId::gstrCmpCopyText, language_));
    cmdTakeOther->setText(qtText(TextId::gstrCmpTakeOther, language_));
    cmdClose->setText(qtText(TextId::gstrCmpClose, language_));
    setInterfaceFont(this, language_);
}

QString frmCompare::differencesText() const {
    const auto line = [](const QTreeWidgetItem* item) {
        std::vector<std::string> cells;
        for (int column = 0; column < item->columnCount(); ++column)
            cells.push_back(item->text(column).toStdString());
        return QString::fromStdString(joinFields(cells, '\t')) + QLatin1Char('\n');
    };
    QString text = line(lstDifferences->headerItem());
    for (int row = 0; row < lstDifferences->topLevelItemCount(); ++row)
        text += line(lstDifferences->topLevelItem(row));
    return text;
}

void frmCompare::cmdCopyText_Click() {
    QGuiApplication::clipboard()->setText(differencesText());
}

void frmCompare::cmdTakeOther_Click() {
    chosen_.clear();
    for (int row = 0; row < lstDifferences->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = lstDifferences->topLevelItem(row);
        if (item->isSelected())
            chosen_.push_back(differences_[item->data(0, Qt::UserRole).toUInt()]);
    }
    accept();
}

} // namespace norvel
