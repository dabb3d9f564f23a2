#include "ui/dialogs/frm_set_selected.h"

#include "config/qt_text.h"
#include "core/number_text.h"
#include "ui/dialogs/dialog_background.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/named_widget.h"
#include "ui/kit/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace norvel {
namespace {

// An offset in MHz: a plain decimal with an optional sign, "+5", "-5", "0.6".
std::optional<double> offsetValue(const QString& text) {
    QString digits = text.trimmed();
    double sign = 1;
    if (digits.startsWith(u'+') || digits.startsWith(u'-')) {
        sign = digits.startsWith(u'-') ? -1 : 1;
        digits.remove(0, 1);
    }
    const auto value = parseFrequencyText(digits.toStdString());
    return value && std::isfinite(*value) ? std::optional(sign * *value) : std::nullopt;
}

} // namespace

frmSetSelected::frmSetSelected(const QtDqtCatalogue& qtdqt, int inUse, int empty, int language,
                               std::uint32_t colorFull, QWidget* parent)
    : QDialog(parent), language_(language) {
    setObjectName(QStringLiteral("frmSetSelected"));
    setModal(true);
    buildLayout();
    const QList<QWidget*> controls = findChildren<QWidget*>();
    applyDialogBackground(this, colorFull, {controls.begin(), controls.end()});
    applyLanguage(qtdqt, inUse, empty);
    enableControls();
    resize(sizeHint().expandedTo(QSize(480, 0)));
}

void frmSetSelected::buildLayout() {
    lblSetSelectedCount = namedWidget<QLabel>("lblSetSelectedCount", this);
    lblSetSelectedCount->setWordWrap(true);
    chkSetDecode = namedWidget<QCheckBox>("chkSetDecode", this);
    lblSetDecode = namedWidget<QLabel>("lblSetDecode", this);
    cboSetDecode = namedWidget<QComboBox>("cboSetDecode", this);
    chkSetEncode = namedWidget<QCheckBox>("chkSetEncode", this);
    lblSetEncode = namedWidget<QLabel>("lblSetEncode", this);
    cboSetEncode = namedWidget<QComboBox>("cboSetEncode", this);
    chkSetLockout = namedWidget<QCheckBox>("chkSetLockout", this);
    lblSetLockout = namedWidget<QLabel>("lblSetLockout", this);
    cboSetLockout = namedWidget<QComboBox>("cboSetLockout", this);
    chkSetTransmit = namedWidget<QCheckBox>("chkSetTransmit", this);
    optTxEqualRx = namedWidget<QRadioButton>("optTxEqualRx", this);
    optTxOffset = namedWidget<QRadioButton>("optTxOffset", this);
    txtTxOffset = namedWidget<QLineEdit>("txtTxOffset", this);
    optTxEqualRx->setChecked(true);
    txtTxOffset->setText(QStringLiteral("+5"));
    cmdOK = namedWidget<QPushButton>("cmdOK", this);
    cmdOK->setDefault(true);
    cmdCancel = namedWidget<QPushButton>("cmdCancel", this);

    for (QCheckBox* box : {chkSetDecode, chkSetEncode, chkSetLockout, chkSetTransmit})
        connect(box, &QCheckBox::toggled, this, &frmSetSelected::enableControls);
    connect(optTxOffset, &QRadioButton::toggled, this, &frmSetSelected::enableControls);
    connect(txtTxOffset, &QLineEdit::textChanged, this, &frmSetSelected::enableControls);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(3, 1);
    addListRow(*grid, chkSetDecode, lblSetDecode, cboSetDecode);
    addListRow(*grid, chkSetEncode, lblSetEncode, cboSetEncode);
    addListRow(*grid, chkSetLockout, lblSetLockout, cboSetLockout);
    const int transmit = grid->rowCount();
    grid->addWidget(chkSetTransmit, transmit, 0, 1, 2);
    grid->addWidget(optTxEqualRx, transmit, 2, 1, 2);
    grid->addWidget(optTxOffset, transmit + 1, 2);
    grid->addWidget(txtTxOffset, transmit + 1, 3);
    QDialogButtonBox* buttons = acceptCancelButtons(this, cmdOK, cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->addWidget(lblSetSelectedCount);
    column->addLayout(grid);
    column->addStretch(1);
    column->addWidget(buttons);
}

void frmSetSelected::addListRow(QGridLayout& grid, QCheckBox* tick, QLabel* label,
                                QComboBox* list) {
    const int row = grid.rowCount();
    grid.addWidget(tick, row, 0);
    grid.addWidget(label, row, 1);
    grid.addWidget(list, row, 2, 1, 2);
    label->setBuddy(list);
    connect(list, &QComboBox::activated, tick, [tick] { tick->setChecked(true); });
}

void frmSetSelected::applyLanguage(const QtDqtCatalogue& qtdqt, int inUse, int empty) {
    setInterfaceFont(this, language_);
    setWindowTitle(qtText(TextId::gstrBulkCaption, language_));
    lblSetSelectedCount->setText(qtText(TextId::gstrBulkCount, language_).arg(inUse).arg(empty));
    lblSetDecode->setText(qtText(TextId::gstrBulkDecode, language_));
    lblSetEncode->setText(qtText(TextId::gstrBulkEncode, language_));
    lblSetLockout->setText(qtText(TextId::gstrBulkLockout, language_));
    // A check box without a caption of its own is named for the field it ticks, by its
    // label without the colon.
    for (const auto& [tick, label] : {std::pair{chkSetDecode, lblSetDecode},
                                      {chkSetEncode, lblSetEncode},
                                      {chkSetLockout, lblSetLockout}})
        tick->setAccessibleName(qtText(TextId::gstrBulkTick, language_)
                                    .arg(withoutAccessKey(label->text()).chopped(1)));
    chkSetTransmit->setText(qtText(TextId::gstrBulkTransmit, language_));
    optTxEqualRx->setText(qtText(TextId::gstrBulkTxEqual, language_));
    optTxOffset->setText(qtText(TextId::gstrBulkTxOffset, language_));
    for (QComboBox* list : {cboSetDecode, cboSetEncode}) {
        list->addItem(qtText(TextId::gstrNone, language_));
        for (int position = 1; position <= kQtDqtLast; ++position)
            list->addItem(QString::fromStdString(qtdqt.shows[std::size_t(position)]));
    }
    cboSetLockout->addItems(
        {qtText(TextId::gstrYes, language_), qtText(TextId::gstrNo, language_)});
    txtTxOffset->setAccessibleName(withoutAccessKey(optTxOffset->text()));
    cmdOK->setText(qtText(TextId::gstrOK, language_));
    cmdCancel->setText(qtText(TextId::gstrCancel, language_));
}

void frmSetSelected::enableControls() {
    optTxEqualRx->setEnabled(chkSetTransmit->isChecked());
    optTxOffset->setEnabled(chkSetTransmit->isChecked());
    txtTxOffset->setEnabled(chkSetTransmit->isChecked() && optTxOffset->isChecked());
    const std::optional<BulkEdit> wanted = edit();
    const bool anything = wanted && (wanted->decode || wanted->encode || wanted->busyLockout ||
                                     wanted->transmit != BulkEdit::Transmit::Keep);
    cmdOK->setEnabled(anything);
}

std::optional<BulkEdit> frmSetSelected::edit() const {
    BulkEdit wanted;
    if (chkSetDecode->isChecked())
        wanted.decode = cboSetDecode->currentIndex();
    if (chkSetEncode->isChecked())
        wanted.encode = cboSetEncode->currentIndex();
    if (chkSetLockout->isChecked())
        wanted.busyLockout = cboSetLockout->currentIndex() == 0;
    if (chkSetTransmit->isChecked() && optTxEqualRx->isChecked())
        wanted.transmit = BulkEdit::Transmit::EqualToReceive;
    if (chkSetTransmit->isChecked() && optTxOffset->isChecked()) {
        const std::optional<double> offset = offsetValue(txtTxOffset->text());
        if (!offset)
            return std::nullopt;
        wanted.transmit = BulkEdit::Transmit::AtOffset;
        wanted.offsetMHz = *offset;
    }
    return wanted;
}

} // namespace norvel
