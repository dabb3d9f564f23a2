#include "ui/dialogs/frm_tool_com.h"

#include "config/qt_text.h"
#include "core/interface_texts.h"
#include "ui/dialogs/dialog_background.h"
#include "ui/window/fonts.h"
#include "ui/window/widget_helpers.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace norvel {
namespace {

constexpr int kRows = 8;

// "/dev/ttyUSB0 · available (CP2102 USB to UART Bridge)"; a device with the port's own name,
// as on Windows, is not named twice.
QString deviceHint(const PortInfo& port, bool isVirtual, int language) {
    const bool namedAsPort =
        port.device.compare(QStringLiteral("COM%1").arg(port.number), Qt::CaseInsensitive) == 0;
    QString hint = namedAsPort ? QString() : port.device + QStringLiteral(" · ");
    if (isVirtual)
        return hint + qtText(TextId::gstrPortVirtual, language);
    hint += qtText(port.exists ? TextId::gstrPortPresent : TextId::gstrPortAbsent, language);
    if (!port.description.isEmpty())
        hint += QStringLiteral(" (%1)").arg(port.description);
    return hint;
}

QLabel* hintLabel(const QString& hint, bool available, QWidget* parent) {
    auto* label = new QLabel(hint, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    font.setBold(available);
    label->setFont(font);
    label->setEnabled(available); // absent devices are greyed out
    return label;
}

} // namespace

frmToolCom::frmToolCom(int comPort, int language, std::uint32_t colorFull,
                       const std::vector<PortInfo>& ports, int virtualPort, QWidget* parent)
    : QDialog(parent), gintComPort(comPort), mintComPort(comPort), language_(language) {
    setObjectName(QStringLiteral("frmToolCom"));
    setModal(true);
    buildLayout(ports, virtualPort);
    applyDialogBackground(this, colorFull, findChildren<QWidget*>());
    applyLanguage();
    if (gintComPort >= kFirstPort && gintComPort <= kLastPort)
        COM1[gintComPort - kFirstPort]->setChecked(true);
    setFixedSize(sizeHint());
}

void frmToolCom::buildLayout(const std::vector<PortInfo>& ports, int virtualPort) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraToolCom"));
    auto* label = new QLabel(frame);
    label->setObjectName(QStringLiteral("lblToolCom"));
    auto* options = new QGridLayout;
    options->setHorizontalSpacing(14);
    auto* group = new QButtonGroup(this);
    for (int index = 0; index < kLastPort; ++index) {
        const PortInfo& port = ports.at(index);
        COM1[index] = new QRadioButton(QStringLiteral("COM%1").arg(index + 1), frame);
        COM1[index]->setObjectName(QStringLiteral("COM1(%1)").arg(index));
        group->addButton(COM1[index]);
        const bool isVirtual = port.number == virtualPort;
        const QString hint = deviceHint(port, isVirtual, language_);
        COM1[index]->setToolTip(hint);
        const int row = index % kRows;
        const int column = (index / kRows) * 2;
        options->addWidget(COM1[index], row, column);
        options->addWidget(hintLabel(hint, port.exists || isVirtual, frame), row, column + 1);
    }
    auto* frameColumn = new QVBoxLayout(frame);
    frameColumn->addWidget(label);
    frameColumn->addLayout(options);

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(ok, &QPushButton::clicked, this, &frmToolCom::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmToolCom::cmdCancel_Click);
    // The platform's order of OK and Cancel.
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);

    auto* column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addWidget(buttons);
}

void frmToolCom::applyLanguage() {
    setWindowTitle(qtText(TextId::gstrToolComCaption, language_));
    findChild<QGroupBox*>(QStringLiteral("fraToolCom"))
        ->setTitle(qtText(TextId::gstrToolComFrame, language_));
    findChild<QLabel*>(QStringLiteral("lblToolCom"))
        ->setText(qtText(TextId::gstrToolComLabel, language_));
    findChild<QPushButton*>(QStringLiteral("cmdOK"))->setText(qtText(TextId::gstrOK, language_));
    findChild<QPushButton*>(QStringLiteral("cmdCancel"))
        ->setText(qtText(TextId::gstrCancel, language_));
    // The port names stay in the Latin font in both languages.
    setInterfaceFont(this, language_);
    QFont portFont = font();
    portFont.setFamily(gstrFontEng);
    for (QRadioButton* option : COM1)
        option->setFont(portFont);
}

void frmToolCom::cmdOK_Click() {
    for (int index = 0; index < kLastPort; ++index) {
        if (COM1[index]->isChecked()) {
            mintComPort = index + 1;
            gintComPort = mintComPort;
            break;
        }
    }
    accept();
}

void frmToolCom::cmdCancel_Click() {
    gintComPort = mintComPort;
    reject();
}

} // namespace norvel
