#include "ui/dialogs/frm_tool_com.h"

#include "config/qt_text.h"
#include "core/interface_texts.h"
#include "link/cut_write_record.h"
#include "link/link_failure_text.h"
#include "link/port_lister.h"
#include "ui/dialogs/dialog_background.h"
#include "ui/dialogs/port_hint.h"
#include "ui/kit/fonts.h"
#include "ui/kit/messenger.h"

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

QLabel* hintLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

QLabel* noteLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    return label;
}

QPushButton* button(const char* name, QWidget* parent) {
    auto* pushButton = new QPushButton(parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

frmToolCom::frmToolCom(PortDialogSetup setup, const PortLister& lister,
                       const CutWriteRecord& cutWrites, Messenger& messages, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)), lister_(lister), cutWrites_(cutWrites),
      messages_(messages), gintComPort(setup_.comPort), mintComPort(setup_.comPort) {
    setObjectName(QStringLiteral("frmToolCom"));
    setModal(true);
    buildLayout();
    applyDialogBackground(this, setup_.colorFull, findChildren<QWidget*>());
    applyLanguage();
    showPorts();
    select(proposedPort());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmToolCom::buildLayout() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraToolCom"));
    auto* label = new QLabel(frame);
    label->setObjectName(QStringLiteral("lblToolCom"));
    auto* options = new QGridLayout;
    options->setHorizontalSpacing(14);
    auto* group = new QButtonGroup(this);
    for (int index = 0; index < kLastPort; ++index) {
        COM1[index] = new QRadioButton(QStringLiteral("COM%1").arg(index + 1), frame);
        COM1[index]->setObjectName(QStringLiteral("COM1(%1)").arg(index));
        group->addButton(COM1[index]);
        hints_[index] = hintLabel(frame);
        const int row = index % kRows;
        const int column = (index / kRows) * 2;
        options->addWidget(COM1[index], row, column);
        options->addWidget(hints_[index], row, column + 1);
    }
    auto* frameColumn = new QVBoxLayout(frame);
    frameColumn->addWidget(label);
    frameColumn->addLayout(options);

    lblFind = noteLabel("lblFind", this);
    lblTestResult = noteLabel("lblTestResult", this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addWidget(lblFind);
    column->addWidget(lblTestResult);
    column->addLayout(buildButtons());
}

// Find and Test on the left, OK and Cancel in the platform's order on the right.
QLayout* frmToolCom::buildButtons() {
    cmdFind = button("cmdFind", this);
    cmdTest = button("cmdTest", this);
    connect(cmdFind, &QPushButton::clicked, this, &frmToolCom::cmdFind_Click);
    connect(cmdTest, &QPushButton::clicked, this, &frmToolCom::cmdTest_Click);
    auto* ok = button("cmdOK", this);
    ok->setDefault(true);
    auto* cancel = button("cmdCancel", this);
    connect(ok, &QPushButton::clicked, this, &frmToolCom::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmToolCom::cmdCancel_Click);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);

    auto* row = new QHBoxLayout;
    row->addWidget(cmdFind);
    row->addWidget(cmdTest);
    row->addWidget(buttons, 1);
    return row;
}

void frmToolCom::applyLanguage() {
    const int language = setup_.language;
    setWindowTitle(qtText(TextId::gstrToolComCaption, language));
    findChild<QGroupBox*>(QStringLiteral("fraToolCom"))
        ->setTitle(qtText(TextId::gstrToolComFrame, language));
    findChild<QLabel*>(QStringLiteral("lblToolCom"))
        ->setText(qtText(TextId::gstrToolComLabel, language));
    findChild<QPushButton*>(QStringLiteral("cmdOK"))->setText(qtText(TextId::gstrOK, language));
    findChild<QPushButton*>(QStringLiteral("cmdCancel"))
        ->setText(qtText(TextId::gstrCancel, language));
    cmdFind->setText(qtText(TextId::gstrCmdFind, language));
    cmdTest->setText(qtText(TextId::gstrCmdTest, language));
    // The port names stay in the Latin font in both languages.
    setInterfaceFont(this, language);
    QFont portFont = font();
    portFont.setFamily(gstrFontEng);
    for (QRadioButton* option : COM1)
        option->setFont(portFont);
}

// Each port's hint from what the system has now; absent devices are greyed out.
void frmToolCom::showPorts() {
    const std::vector<PortInfo> ports = listPorts(setup_.map, lister_);
    for (int index = 0; index < kLastPort; ++index) {
        const PortInfo& port = ports.at(index);
        PortMarks marks;
        marks.isVirtual = port.number == setup_.virtualPort;
        const bool present = port.exists || marks.isVirtual;
        marks.answeredLast = present && port.device == setup_.answeredDevice;
        marks.cutWrite = cutWrites_.find(port.device);
        hints_[index]->setText(portHint(port, marks, setup_.language));
        QFont font = hints_[index]->font();
        font.setBold(present);
        hints_[index]->setFont(font);
        // A radio left written only in part is told even while its cable is out.
        hints_[index]->setEnabled(present || marks.cutWrite);
        const QString description = portDescription(port, marks, setup_.language);
        COM1[index]->setToolTip(description);
        COM1[index]->setAccessibleDescription(description);
    }
}

// The port a radio answered on last when it is there, else the configured one.
int frmToolCom::proposedPort() const {
    if (!setup_.answeredDevice.isEmpty()) {
        for (int number = kFirstPort; number <= kLastPort; ++number) {
            const bool present =
                number == setup_.virtualPort || lister_.deviceExists(setup_.map.device(number));
            if (present && setup_.map.device(number) == setup_.answeredDevice)
                return number;
        }
    }
    return gintComPort;
}

// 0 when no port is selected.
int frmToolCom::selectedPort() const {
    for (int index = 0; index < kLastPort; ++index) {
        if (COM1[index]->isChecked())
            return index + 1;
    }
    return 0;
}

// A number outside 1 to 16 selects nothing.
void frmToolCom::select(int number) {
    if (number >= kFirstPort && number <= kLastPort)
        COM1[number - kFirstPort]->setChecked(true);
}

void frmToolCom::cmdFind_Click() {
    if (finder_ && finder_->isRunning())
        stopFinding();
    else
        startFinding();
}

void frmToolCom::startFinding() {
    finder_ = std::make_unique<PortFinder>(lister_, setup_.map);
    connect(finder_.get(), &PortFinder::portAppeared, this, &frmToolCom::portAppeared);
    finder_->start();
    cmdFind->setText(qtText(TextId::gstrCmdStopFind, setup_.language));
    lblFind->setText(qtText(TextId::gstrFindWatching, setup_.language));
    lblFind->show();
}

void frmToolCom::stopFinding() {
    finder_->stop();
    cmdFind->setText(qtText(TextId::gstrCmdFind, setup_.language));
    lblFind->hide();
}

void frmToolCom::portAppeared(const FoundPort& appeared) {
    stopFinding();
    FoundPort port = appeared;
    const bool numbered = port.number != 0 || offerNumber(port);
    showPorts();
    lblFind->setText(numbered
                         ? qtText(TextId::gstrFindFound, setup_.language)
                               .arg(foundPortName(port, setup_.language))
                         : qtText(TextId::gstrPortNotMapped, setup_.language).arg(port.device));
    lblFind->show();
    if (numbered)
        select(port.number);
}

// Asks whether a device no number stands for may have a free one; true when it got it.
bool frmToolCom::offerNumber(FoundPort& port) {
    const int number = freeNumber();
    if (number == 0)
        return false;
    const QString question = qtText(TextId::gstrPortNotMapped, setup_.language).arg(port.device) +
                             QLatin1Char(' ') +
                             qtText(TextId::gstrAskMapPort, setup_.language).arg(number);
    if (!messages_.ask(question, PromptIcon::Question))
        return false;
    setup_.map.setDevice(number, port.device);
    newMapping_ = PortMapping{number, port.device};
    port.number = number;
    return true;
}

// The first number whose device is not there, the virtual radio's aside; 0 when none is free.
int frmToolCom::freeNumber() const {
    for (const PortInfo& port : listPorts(setup_.map, lister_)) {
        if (!port.exists && port.number != setup_.virtualPort)
            return port.number;
    }
    return 0;
}

// Nothing is stored: the result is only told.
void frmToolCom::cmdTest_Click() {
    const QString device = setup_.map.device(selectedPort());
    const ProbeResult result = setup_.probe(device);
    const int language = setup_.language;
    if (result.radioAnswered()) {
        const QString text = qtText(TextId::gstrMsgRadioAnswered, language)
                                 .arg(device, QString::number(result.milliseconds));
        lblTestResult->setText(text);
        lblTestResult->show();
        messages_.inform(text, PromptIcon::Information);
    } else {
        const QString cause = linkFailureText(*result.failure, language);
        lblTestResult->setText(cause);
        lblTestResult->show();
        messages_.inform(TextId::gstrMsgTestFailed, cause, PromptIcon::Exclamation);
    }
}

void frmToolCom::cmdOK_Click() {
    if (const int selected = selectedPort(); selected != 0) {
        mintComPort = selected;
        gintComPort = mintComPort;
    }
    accept();
}

void frmToolCom::cmdCancel_Click() {
    gintComPort = mintComPort;
    reject();
}

} // namespace norvel
