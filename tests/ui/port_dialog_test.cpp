// The port dialog finding a cable as it is plugged in, naming adapters and marks beside the
// ports, and proposing the port a radio answered on last; the port list is a fake one.
#include "fake_port_lister.h"
#include "link/answered_port_record.h"
#include "link/cut_write_record.h"
#include "radio_steps.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace norvel;
using namespace norvel::test;
using norvel::testing::FakePortLister;

Q_DECLARE_METATYPE(norvel::UsbAdapter)

namespace {

const UsbAdapter kCh340{"QinHeng", "USB Serial", 0x1A86, 0x7523, ChipFamily::CH34x, false};
const UsbAdapter kRefusedPl2303{"Prolific", "USB-Serial Controller", 0x067B,
                                0x2303,     ChipFamily::PL2303,      true};

// COM1 is a cable that is there; COM3 and COM5 stand for devices that are not.
TestConfig portConfig(FakePortLister& ports, SerialLine* line = nullptr, int language = kEnglish) {
    ports.ports = {{"/dev/norvel-present", {}, std::nullopt}};
    return {.language = language,
            .configText = testModelSection() +
                          QStringLiteral("[Setting]\nLanguage=%1\nModel=0\nCOM=1\n"
                                         "[Ports]\nCOM1=/dev/norvel-present\n"
                                         "COM3=/dev/norvel-cable\nCOM5=/dev/norvel-radio\n")
                              .arg(language),
            .line = line,
            .ports = &ports};
}

QRadioButton* option(QDialog& dialog, int number) {
    return dialog.findChild<QRadioButton*>(QStringLiteral("COM1(%1)").arg(number - 1));
}

int checkedNumber(QDialog& dialog) {
    for (int number = 1; number <= 16; ++number) {
        if (option(dialog, number)->isChecked())
            return number;
    }
    return 0;
}

QPushButton* button(QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

QLabel* label(QDialog& dialog, const char* name) {
    return dialog.findChild<QLabel*>(QString::fromLatin1(name));
}

} // namespace

class PortDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void findSelectsTheCableThatAppears_data();
    void findSelectsTheCableThatAppears();
    void findingCanBeStopped();
    void portsShowAdaptersAndMarks_data();
    void portsShowAdaptersAndMarks();
    void portARadioAnsweredOnIsProposed();
};

void PortDialogTest::findSelectsTheCableThatAppears_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("yes");       // the answer to the offer of a number
    QTest::addColumn<QString>("button"); // closes the dialog
    QTest::addColumn<QString>("found");  // what the dialog says
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("comPort");        // after the dialog
    QTest::addColumn<QString>("portsAfter"); // the section [Ports] after the dialog

    const QString ports = QStringLiteral("[Ports]\nCOM1=/dev/norvel-present\n"
                                         "COM3=/dev/norvel-cable\nCOM5=/dev/norvel-radio\n");
    const QString mapped = ports + QStringLiteral("COM2=/dev/norvel-new\n");
    const QString found = QStringLiteral("Found the cable: COM%1 (%2, QinHeng USB Serial, USB "
                                         "1A86:7523, chip CH340/CH341)");
    const QString notMapped = QStringLiteral("No port number 1 to 16 stands for /dev/norvel-new.");
    QTest::newRow("a numbered cable") << "/dev/norvel-cable" << false << "cmdOK"
                                      << found.arg(3).arg("/dev/norvel-cable") << 3 << 3 << ports;
    QTest::newRow("a number given, OK keeps it")
        << "/dev/norvel-new" << true << "cmdOK" << found.arg(2).arg("/dev/norvel-new") << 2 << 2
        << mapped;
    QTest::newRow("a number given, Cancel forgets it")
        << "/dev/norvel-new" << true << "cmdCancel" << found.arg(2).arg("/dev/norvel-new") << 2 << 1
        << ports;
    QTest::newRow("no number wanted")
        << "/dev/norvel-new" << false << "cmdOK" << notMapped << 1 << 1 << ports;
}

void PortDialogTest::findSelectsTheCableThatAppears() {
    QFETCH(QString, device);
    QFETCH(bool, yes);
    QFETCH(QString, button);
    QFETCH(QString, found);
    QFETCH(int, selected);
    QFETCH(int, comPort);
    QFETCH(QString, portsAfter);
    FakePortLister ports;
    UiWindow ui(portConfig(ports));
    ui.prompts().answers = {yes};
    ui.dialogs().steps = {[&](QDialog& dialog) {
        ::button(dialog, "cmdFind")->click();
        QTest::qWait(100);
        ports.ports.push_back({device, QStringLiteral("USB Serial"), kCh340});
        QTRY_COMPARE(label(dialog, "lblFind")->text(), found);
        QCOMPARE(checkedNumber(dialog), selected);
        if (found.startsWith(QStringLiteral("Found")))
            QCOMPARE(option(dialog, selected)->toolTip(),
                     device + QStringLiteral(" · available (QinHeng USB Serial, USB 1A86:7523, "
                                             "chip CH340/CH341)"));
        ::button(dialog, qPrintable(button))->click();
    }};
    ui.trigger("mnuCommunicate");

    const bool offered = device == QStringLiteral("/dev/norvel-new");
    QCOMPARE(ui.prompts().shown.size(), offered ? 1 : 0);
    if (offered)
        QCOMPARE(ui.prompts().shown[0].text,
                 QStringLiteral("No port number 1 to 16 stands for /dev/norvel-new. Give it the "
                                "number COM2? It is kept in the settings when you close this "
                                "window with OK."));
    QCOMPARE(ui.settings().comPort, comPort);
    QVERIFY2(ui.configText().endsWith(portsAfter), qPrintable(ui.configText()));
}

void PortDialogTest::findingCanBeStopped() {
    FakePortLister ports;
    UiWindow ui(portConfig(ports, nullptr, kChinese));
    ui.dialogs().steps = {[&](QDialog& dialog) {
        QPushButton* find = button(dialog, "cmdFind");
        QCOMPARE(find->text(), QStringLiteral("查找编程线(&F)"));
        find->click();
        QCOMPARE(find->text(), QStringLiteral("停止查找(&S)"));
        QVERIFY(label(dialog, "lblFind")->isVisibleTo(&dialog));
        QCOMPARE(label(dialog, "lblFind")->text(),
                 QStringLiteral("请拔下编程线，再重新插入。正在等待新的串口出现……"));
        find->click();
        QCOMPARE(find->text(), QStringLiteral("查找编程线(&F)"));
        QVERIFY(!label(dialog, "lblFind")->isVisibleTo(&dialog));
        ports.ports.push_back({QStringLiteral("/dev/norvel-cable"), {}, std::nullopt});
        QTest::qWait(700);
        QCOMPARE(checkedNumber(dialog), 1);
        button(dialog, "cmdOK")->click();
    }};
    ui.trigger("mnuCommunicate");
    QCOMPARE(ui.settings().comPort, 1);
}

void PortDialogTest::portsShowAdaptersAndMarks_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<UsbAdapter>("adapter");
    QTest::addColumn<int>("blocksWritten"); // of a cut write on the port, 0 for none
    QTest::addColumn<QString>("description");

    QTest::newRow("adapter, en") << kEnglish << kCh340 << 0
                                 << "/dev/norvel-cable · available (QinHeng USB Serial, USB "
                                    "1A86:7523, chip CH340/CH341)";
    QTest::newRow("cut write, en")
        << kEnglish << kCh340 << 61
        << "/dev/norvel-cable · available (QinHeng USB Serial, USB 1A86:7523, chip CH340/CH341) · "
           "written only in part: blocks 1–61 of 123 — write again before use";
    QTest::newRow("cut write, zh")
        << kChinese << kCh340 << 61
        << "/dev/norvel-cable · 可用 (QinHeng USB Serial, USB 1A86:7523, 芯片 CH340/CH341) · "
           "仅部分写入：第 1–61 块（共 123 块）——使用前请重新写入";
    QTest::newRow("refused PL2303, en")
        << kEnglish << kRefusedPl2303 << 0
        << "/dev/norvel-cable · available (Prolific USB-Serial Controller, USB 067B:2303, chip "
           "PL2303) · refused by the Windows driver\n\nProlific's Windows driver refuses the "
           "PL2303 chip of this USB-serial adapter (most often a copy of the chip), so the port "
           "cannot be used. Use an adapter with another chip (CH340, CP210x, FTDI), or a Prolific "
           "driver old enough to accept it.";
}

void PortDialogTest::portsShowAdaptersAndMarks() {
    QFETCH(int, language);
    QFETCH(UsbAdapter, adapter);
    QFETCH(int, blocksWritten);
    QFETCH(QString, description);
    FakePortLister ports;
    UiWindow ui(portConfig(ports, nullptr, language));
    ports.ports.push_back({QStringLiteral("/dev/norvel-cable"), {}, adapter});
    if (blocksWritten != 0) {
        LinkFailure cut =
            linkFailure(FailureCause::RadioStopped, QStringLiteral("/dev/norvel-cable"));
        cut.writing = true;
        cut.blocksAcknowledged = blocksWritten;
        cut.blockTotal = 123;
        QVERIFY(CutWriteRecord(ui.home()).noteCut(cut));
    }
    ui.dialogs().steps = {[&](QDialog& dialog) {
        QRadioButton* com3 = option(dialog, 3);
        QCOMPARE(com3->toolTip(), description);
        QCOMPARE(com3->accessibleDescription(), description);
        const QString hint = description.section(QStringLiteral("\n\n"), 0, 0);
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        QCOMPARE(std::count_if(labels.begin(), labels.end(),
                               [&](const QLabel* label) { return label->text() == hint; }),
                 1);
    }};
    ui.trigger("mnuCommunicate");
}

// A radio test that a radio answers notes its port and changes no setting; the next opening
// proposes that port while it is there, and Cancel keeps the configured one.
void PortDialogTest::portARadioAnsweredOnIsProposed() {
    FakeRadio radio;
    FakePortLister ports;
    UiWindow ui(portConfig(ports, &radio.line));
    ports.ports.push_back({QStringLiteral("/dev/norvel-radio"), {}, std::nullopt});
    const QString settingsBefore = ui.configText();
    ui.dialogs().steps = {
        [](QDialog& dialog) {
            option(dialog, 5)->click();
            button(dialog, "cmdTest")->click();
            QVERIFY(label(dialog, "lblTestResult")
                        ->text()
                        .startsWith(QStringLiteral("A radio answered on /dev/norvel-radio in ")));
            button(dialog, "cmdCancel")->click();
        },
        [](QDialog& dialog) {
            QCOMPARE(checkedNumber(dialog), 5);
            QVERIFY(option(dialog, 5)->toolTip().contains(QStringLiteral(" · answered last")));
            button(dialog, "cmdCancel")->click();
        }};
    ui.trigger("mnuCommunicate");
    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Information);
    QCOMPARE(AnsweredPortRecord(ui.home()).device(), QStringLiteral("/dev/norvel-radio"));
    QCOMPARE(ui.configText(), settingsBefore);
    ui.trigger("mnuCommunicate");
    QCOMPARE(ui.settings().comPort, 1);

    // Gone: the configured port is proposed again. A session notes where it reached a radio.
    ports.ports.pop_back();
    int proposed = 0;
    ui.dialogs().steps = {[&](QDialog& dialog) { proposed = checkedNumber(dialog); }};
    ui.trigger("mnuCommunicate");
    QCOMPARE(proposed, 1);
    QVERIFY(pressReadWrite(ui, "Write"));
    QCOMPARE(AnsweredPortRecord(ui.home()).device(), QStringLiteral("/dev/norvel-present"));
}

QTEST_MAIN(PortDialogTest)
#include "port_dialog_test.moc"
