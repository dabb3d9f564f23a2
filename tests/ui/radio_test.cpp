#include "heard_notices.h"
#include "link/cut_write_record.h"
#include "radio_steps.h"
#include "ui_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

Q_DECLARE_METATYPE(norvel::sim::RadioFaults)

namespace {

const QString kCommunicating = QStringLiteral("Communicating,wait a minute    ");
const QString kSuccess = QStringLiteral("Communication success");
const QString kFailure = QStringLiteral("Communication failed");

QList<int> countingUpTo(int last) {
    QList<int> values;
    for (int value = 0; value <= last; ++value)
        values << value;
    return values;
}

QString panel(const UiWindow& ui, const char* key) {
    return ui.find<QLabel>(QString::fromLatin1(key))->text();
}

// The device of `number`, by default the port sessions use.
QString portDevice(UiWindow& ui, int number = 0) {
    WindowRadioCommands& commands = ui.shell().radioCommands();
    return commands.portMap().device(number != 0 ? number : commands.sessionPort());
}

void fillSessionChannels(UiWindow& ui) {
    ui.commit(QStringLiteral("455.0125"), QStringLiteral("460.5"));
    ui.pickChannel(7);
    ui.pick(ui.list("cboReceQTSel"), 12);
    ui.commit(QStringLiteral("462.5625"), QString());
    ui.pick(ui.list("cboSqlSel"), 3);
}

TestConfig withPort(const char* port, SerialLine* line) {
    return {.configText = testModelSection() +
                          QStringLiteral("[Setting]\nLanguage=2\nModel=0\nCOM=%1\n").arg(port),
            .line = line};
}

// Works the port dialog: picks `index` (or none) and presses OK or Cancel, or closes it.
std::function<void(QDialog&)> answerPortDialog(int index, const char* button) {
    return [index, button](QDialog& dialog) {
        if (index >= 0)
            dialog.findChild<QRadioButton*>(QStringLiteral("COM1(%1)").arg(index))->click();
        if (button)
            dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        else
            dialog.close();
    };
}

} // namespace

class RadioTest : public QObject {
    Q_OBJECT

  private slots:
    void writeThenReadBack();
    void failedSessionKeepsTheDialogOpen_data();
    void failedSessionKeepsTheDialogOpen();
    void cutWriteIsOfferedToWriteAgain_data();
    void cutWriteIsOfferedToWriteAgain();
    void portNotSetStartsNoSession_data();
    void portNotSetStartsNoSession();
    void portThatCannotOpenLeadsToThePortDialog_data();
    void portThatCannotOpenLeadsToThePortDialog();
    void statusReturnsToReadyTwoTicksAfterTheLastSession();
    void portDialogKeepsOrTakesTheNumber_data();
    void portDialogKeepsOrTakesTheNumber();
    void portDialogTextsFollowTheLanguage();
    void unencodableWriteNeverOpensThePort();
    void shortcutsOpenTheDialogForEachDirection();
    void sessionsLeaveTracesAndReadsBackups();
    void readWithoutItsBackupSaysSo();
};

void RadioTest::writeThenReadBack() {
    FakeRadio radio;
    UiWindow ui({.line = &radio.line});
    fillSessionChannels(ui);
    const ChannelTable written = ui.channels();
    HeardNotices heard;

    const SessionSeen write = runSession(ui, "Write");
    QCOMPARE(write.button, QStringLiteral("&Write"));
    QCOMPARE(write.barValues, countingUpTo(122));
    QVERIFY(!write.openAfter);
    QCOMPARE(radio.radio.storedBlocks(), 123);
    QCOMPARE(ui.notices().count(kCommunicating), 20); // every block up to 10 %, then each ten
    QCOMPARE(ui.notices().mid(ui.notices().size() - 2), QStringList({kSuccess, kSuccess}));
    QVERIFY(panel(ui, "statusAddress").isEmpty());
    QVERIFY(ui.shell().radioCommands().communEndTimer().isActive());
    QTRY_COMPARE(heard.texts(), QStringList{kSuccess});

    ui.prompts().answers = {true};
    ui.trigger("mnuFileNew");
    QFile::remove(QDir(ui.home()).filePath("Data/TempData.dat"));
    ui.document().setFilePath(QString());
    const int savesBefore = ui.settingsSaves();
    const SessionSeen read = runSession(ui, "mnuReadFre");

    QCOMPARE(read.button, QStringLiteral("&Read"));
    QCOMPARE(read.barValues, countingUpTo(127));
    QVERIFY(!read.openAfter);
    QCOMPARE(ui.channels(), written);
    QCOMPARE(ui.list("cboSqlSel")->currentIndex(), 3);
    const QString working = QDir::toNativeSeparators(QDir(ui.home()).filePath("Data/TempData.dat"));
    QCOMPARE(ui.filePath(), working);
    QCOMPARE(QFileInfo(working).size(), 0); // made for later saves, not written
    QCOMPARE(panel(ui, "statusAddress"), "File Name: " + working);
    QCOMPARE(panel(ui, "statusNotice"), kSuccess);
    QTRY_COMPARE(heard.texts(), QStringList({kSuccess, kSuccess}));
    QCOMPARE(ui.settingsSaves(), savesBefore + 1);
    QVERIFY(ui.configText().contains("Path=" + working));
}

void RadioTest::failedSessionKeepsTheDialogOpen_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<sim::RadioFaults>("faults");
    QTest::addColumn<int>("storedBlocks");
    QTest::addColumn<QString>("cause"); // %1: the port's device
    const QString noAnswer = QStringLiteral(
        "No answer on %1. Check that the radio is switched on, that the cable's plug is fully in "
        "the radio, and that %1 is the cable's port.");
    QTest::newRow("silent radio, write")
        << "Write" << sim::RadioFaults{.silent = true} << 0 << noAnswer;
    QTest::newRow("silent radio, read")
        << "Read" << sim::RadioFaults{.silent = true} << 0 << noAnswer;
    QTest::newRow("cable without a radio")
        << "Read" << sim::RadioFaults{.echo = true} << 0
        << QStringLiteral("The cable on %1 sends back what it is sent: it reaches the computer, "
                          "but no radio answers. Switch the radio on and push the cable's plug "
                          "fully into the radio.");
    QTest::newRow("write stops after block 60")
        << "Write" << sim::RadioFaults{.stopAfterBlock = 60} << 61
        << QStringLiteral("The radio on %1 stopped answering at block 62 of 123. Keep the cable "
                          "still and the radio switched on, then try again.\n\nThe write was "
                          "cut off: the radio now holds part of the new programming (blocks 1 "
                          "to 61 of 123 written) and must be written again before use.");
    QTest::newRow("read stops after block 60")
        << "Read" << sim::RadioFaults{.stopAfterBlock = 60} << 0
        << QStringLiteral("The radio on %1 stopped answering at block 62 of 128. Keep the cable "
                          "still and the radio switched on, then try again.");
}

// The failed session's message box keeps its text, "Communication failed,please check
// commuication port!"; the text below it names the cause in the user's words.
void RadioTest::failedSessionKeepsTheDialogOpen() {
    QFETCH(QString, command);
    QFETCH(sim::RadioFaults, faults);
    QFETCH(int, storedBlocks);
    QFETCH(QString, cause);
    FakeRadio radio(faults);
    UiWindow ui({.line = &radio.line});
    fillSessionChannels(ui);
    const ChannelTable before = ui.channels();
    HeardNotices heard;
    ui.document().setFilePath(QStringLiteral("/radios/a.dat"));

    const SessionSeen seen = runSession(ui, qPrintable(command));
    QVERIFY(seen.openAfter);
    QCOMPARE(seen.barAfter, 0);
    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].text,
             QStringLiteral("Communication failed,please check commuication port!"));
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Exclamation);
    QCOMPARE(ui.prompts().shown[0].informative, cause.arg(portDevice(ui)));
    QCOMPARE(panel(ui, "statusNotice"), kFailure);
    QTRY_COMPARE(heard.texts(), QStringList{kFailure});
    // The file panel follows the document whatever the session did.
    QCOMPARE(panel(ui, "statusAddress"), QStringLiteral("File Name: /radios/a.dat"));
    QCOMPARE(radio.radio.storedBlocks(), storedBlocks);
    QCOMPARE(ui.channels(), before);
    QVERIFY(!radio.line.isOpen());
    QVERIFY(ui.shell().radioCommands().communEndTimer().isActive());
}

void RadioTest::cutWriteIsOfferedToWriteAgain_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("note"); // %1: the device
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("success");
    QTest::newRow("English")
        << kEnglish << "Write &again"
        << "&Write"
        << "The last write on %1 was cut off after block 61 of 123: the radio on it must be "
           "written again before use."
        << "The write was cut off: the radio now holds part of the new programming (blocks 1 to "
           "61 of 123 written) and must be written again before use."
        << kSuccess;
    QTest::newRow("Chinese")
        << kChinese << "再写一次(&W)"
        << "写(&W)"
        << "上次对 %1 的写入在第 61 块（共 123 块）后被中断，该串口上的对讲机使用前必须重新写入。"
        << "写入被中断：对讲机现在只有部分新的编程数据（已写入第 1 至 61 块，共 123 "
           "块），使用前必须重新写入。"
        << "通信成功";
}

// The radio holds part of the new programming until a write to its port gets through.
void RadioTest::cutWriteIsOfferedToWriteAgain() {
    QFETCH(int, language);
    QFETCH(QString, again);
    QFETCH(QString, write);
    QFETCH(QString, note);
    QFETCH(QString, cut);
    QFETCH(QString, success);
    FakeRadio radio({.stopAfterBlock = 60});
    UiWindow ui(
        {.configText = testModelSection() +
                       QStringLiteral("[Setting]\nLanguage=%1\nModel=0\nCOM=1\n").arg(language),
         .line = &radio.line});
    const QString device = portDevice(ui);
    const CutWriteRecord record(ui.home());
    struct Seen {
        QString caption;
        QString note; // empty while hidden
        bool closed = false;
    };
    QList<Seen> seen;
    const auto look = [&seen](QDialog& dialog) {
        const auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblCutWrite"));
        seen.append({dialog.findChild<QPushButton*>(QStringLiteral("cmdRW"))->text(),
                     label->isVisible() ? label->text() : QString(), !dialog.isVisible()});
    };
    const auto pressAndLook = [&look](QDialog& dialog) {
        dialog.show();
        look(dialog);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdRW")), Qt::LeftButton);
        look(dialog);
        dialog.hide();
    };
    ui.dialogs().steps = {pressAndLook,
                          [&](QDialog& dialog) {
                              radio.radio = sim::VirtualRadio(); // answers in full again
                              pressAndLook(dialog);
                          },
                          pressAndLook};

    ui.trigger("Write");
    QVERIFY(ui.prompts().shown[0].informative.endsWith(QStringLiteral("\n\n") + cut));
    QCOMPARE(record.find(device)->blocksWritten, 61);
    ui.trigger("Write");
    QVERIFY(!record.find(device));
    QCOMPARE(radio.radio.storedBlocks(), 123);
    QCOMPARE(panel(ui, "statusNotice"), success);
    ui.trigger("Write");

    const Seen expected[] = {
        {write, {}, false},
        {again, note.arg(device), false}, // cut: offered at once
        {again, note.arg(device), false},
        {again, {}, true}, // still noted, then written
        {write, {}, false},
        {write, {}, true}, // a plain write again
    };
    QCOMPARE(seen.size(), 6);
    for (int index = 0; index < 6; ++index) {
        QCOMPARE(seen[index].caption, expected[index].caption);
        QCOMPARE(seen[index].note, expected[index].note);
        QCOMPARE(seen[index].closed, expected[index].closed);
    }
}

void RadioTest::portNotSetStartsNoSession_data() {
    QTest::addColumn<QString>("port");
    QTest::newRow("0") << "0";
    QTest::newRow("17") << "17";
}

void RadioTest::portNotSetStartsNoSession() {
    QFETCH(QString, port);
    FakeRadio radio;
    UiWindow ui(withPort(qPrintable(port), &radio.line));
    QCOMPARE(panel(ui, "statusCom"), "COM" + port);
    const SessionSeen seen = runSession(ui, "Write");

    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].text,
             QStringLiteral("Failed to open port,Please set communication port first!"));
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Exclamation);
    QCOMPARE(radio.line.openCount(), 0);
    QVERIFY(seen.openAfter);
    QCOMPARE(panel(ui, "statusNotice"), QStringLiteral("Ready"));
}

void RadioTest::portThatCannotOpenLeadsToThePortDialog_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("cause"); // the start of the informative text; %1: the device
    QTest::newRow("missing") << int(LineError::NotFound) << "There is no port %1. Plug the cable";
    QTest::newRow("in use") << int(LineError::InUse) << "The port %1 is in use by another program.";
    QTest::newRow("no permission")
        << int(LineError::PermissionDenied)
        << "You have no permission to use the port %1. Add your user to the dialout group";
}

void RadioTest::portThatCannotOpenLeadsToThePortDialog() {
    QFETCH(int, reason);
    QFETCH(QString, cause);
    FakeRadio radio;
    radio.line.refuseOpen(LineError(reason));
    UiWindow ui({.line = &radio.line});
    ui.dialogs().steps = {{}, answerPortDialog(2, "cmdOK")};
    SessionSeen seen;
    ui.dialogs().steps[0] = pressReadWrite(seen);
    ui.trigger("Read");

    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Critical);
    QCOMPARE(ui.prompts().shown[0].text, QStringLiteral("Failed to open port!"));
    QVERIFY2(ui.prompts().shown[0].informative.startsWith(cause.arg(portDevice(ui, 1))),
             qPrintable(ui.prompts().shown[0].informative));
    QVERIFY(!seen.openAfter);
    QCOMPARE(ui.dialogs().shown, QStringList({"frmCommun", "frmToolCom"}));
    QCOMPARE(panel(ui, "statusCom"), QStringLiteral("COM3"));
    QVERIFY(ui.configText().contains(QStringLiteral("COM=3")));
    QCOMPARE(panel(ui, "statusNotice"), QStringLiteral("Ready"));
}

void RadioTest::statusReturnsToReadyTwoTicksAfterTheLastSession() {
    FakeRadio radio;
    UiWindow ui({.line = &radio.line});
    WindowRadioCommands& commands = ui.shell().radioCommands();
    runSession(ui, "Write");
    commands.tmrCommunEnd_Timer();
    QCOMPARE(panel(ui, "statusNotice"), kSuccess);

    // A second session within the two ticks starts the count again when it ends.
    runSession(ui, "Write");
    QVERIFY(commands.communEndTimer().isActive());
    commands.tmrCommunEnd_Timer();
    QCOMPARE(panel(ui, "statusNotice"), kSuccess);
    commands.tmrCommunEnd_Timer();
    QVERIFY(!commands.communEndTimer().isActive());
    QCOMPARE(ui.notices().mid(ui.notices().size() - 2), QStringList({QString(), "Ready"}));
    QCOMPARE(commands.communEndTimer().interval(), 3000);
}

void RadioTest::portDialogKeepsOrTakesTheNumber_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("button"); // empty: the close box
    QTest::addColumn<int>("expected");
    QTest::newRow("OK takes the pick") << "2" << 4 << "cmdOK" << 5;
    QTest::newRow("Cancel keeps the number") << "2" << 4 << "cmdCancel" << 2;
    QTest::newRow("closing keeps the number") << "2" << 4 << "" << 2;
    QTest::newRow("OK without a pick keeps 0") << "0" << -1 << "cmdOK" << 0;
    QTest::newRow("OK from 17 takes the pick") << "17" << 15 << "cmdOK" << 16;
}

void RadioTest::portDialogKeepsOrTakesTheNumber() {
    QFETCH(QString, stored);
    QFETCH(int, pick);
    QFETCH(QString, button);
    QFETCH(int, expected);
    UiWindow ui(withPort(qPrintable(stored), nullptr));
    int checkedAtOpen = -2;
    ui.dialogs().steps = {[&](QDialog& dialog) {
        const auto options = dialog.findChildren<QRadioButton*>();
        checkedAtOpen = -1;
        for (int index = 0; index < 16; ++index) {
            if (dialog.findChild<QRadioButton*>(QStringLiteral("COM1(%1)").arg(index))->isChecked())
                checkedAtOpen = index;
        }
        QCOMPARE(options.size(), 16);
        answerPortDialog(pick, button.isEmpty() ? nullptr : qPrintable(button))(dialog);
    }};
    ui.trigger("mnuCommunicate");

    const int storedNumber = stored.toInt();
    QCOMPARE(checkedAtOpen, storedNumber >= 1 && storedNumber <= 16 ? storedNumber - 1 : -1);
    QCOMPARE(ui.settings().comPort, expected);
    QCOMPARE(panel(ui, "statusCom"), QStringLiteral("COM%1").arg(expected));
    QCOMPARE(ui.settingsSaves(), 1);
    QVERIFY(ui.configText().contains(QStringLiteral("COM=%1\n").arg(expected)));
}

void RadioTest::portDialogTextsFollowTheLanguage() {
    UiWindow ui(
        {.configText = testModelSection() +
                       QStringLiteral("[Setting]\nLanguage=1\n"
                                      "[Ports]\nCOM15=COM15\nCOM16=/dev/norvel-missing\n")});
    ui.dialogs().steps = {[](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("通信端口设置"));
        QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("fraToolCom"))->title(),
                 QStringLiteral("设置"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblToolCom"))->text(),
                 QStringLiteral("通信端口"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(),
                 QStringLiteral("确定"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->text(),
                 QStringLiteral("取消"));
        auto* com16 = dialog.findChild<QRadioButton*>(QStringLiteral("COM1(15)"));
        QCOMPARE(com16->text(), QStringLiteral("COM16"));
        QCOMPARE(com16->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(dialog.font().family(), QStringLiteral("宋体"));
        QCOMPARE(com16->toolTip(), QStringLiteral("/dev/norvel-missing · 未找到"));
        // A device with the port's own name, as on Windows, is not named twice.
        QCOMPARE(dialog.findChild<QRadioButton*>(QStringLiteral("COM1(14)"))->toolTip(),
                 QStringLiteral("未找到"));
    }};
    ui.trigger("Com");
    QCOMPARE(ui.dialogs().shown, QStringList{QStringLiteral("frmToolCom")});
}

void RadioTest::unencodableWriteNeverOpensThePort() {
    FakeRadio radio;
    const QString models =
        testModelSection().replace(QStringLiteral("3=50"), QStringLiteral("3=x"));
    UiWindow ui({.configText = models + QStringLiteral("[Setting]\nLanguage=2\nModel=0\n"),
                 .line = &radio.line});
    const SessionSeen seen = runSession(ui, "Write");
    QCOMPARE(radio.line.openCount(), 0);
    QCOMPARE(ui.prompts().shown.size(), 1);
    QVERIFY(ui.prompts().shown[0].text.startsWith(
        QStringLiteral("The configuration of the selected model is invalid")));
    QVERIFY(seen.openAfter);
}

void RadioTest::shortcutsOpenTheDialogForEachDirection() {
    UiWindow ui({.language = kChinese});
    QStringList buttons;
    const auto seeButton = [&buttons](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("通信"));
        buttons << dialog.findChild<QPushButton*>(QStringLiteral("cmdRW"))->text();
    };
    ui.dialogs().steps = {seeButton, seeButton};
    QTest::keyClick(&ui.window(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(&ui.window(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(buttons, QStringList({"读(&R)", "写(&W)"}));
}

// Nothing of this shows in the window: the files are for support and for undoing.
void RadioTest::sessionsLeaveTracesAndReadsBackups() {
    FakeRadio radio({.stopAfterBlock = 3});
    UiWindow ui({.line = &radio.line});
    runSession(ui, "Write");
    FakeRadio answering;
    UiWindow reader({.line = &answering.line});
    runSession(reader, "Read");

    const QStringList writeLogs = QDir(ui.home() + "/Logs").entryList({"write-*.log"});
    QCOMPARE(writeLogs.size(), 1);
    QVERIFY(readFileBytes(ui.home() + "/Logs/" + writeLogs[0])
                .contains("communication failed: radio stopped at block 5 of 123"));
    QVERIFY(QDir(ui.home() + "/Backups").entryList(QDir::Files).isEmpty());
    QCOMPARE(QDir(reader.home() + "/Logs").entryList({"read-*.log"}).size(), 1);
    const QStringList backups = QDir(reader.home() + "/Backups").entryList({"read-*.dat"});
    QCOMPARE(backups.size(), 1);
    QCOMPARE(readFileBytes(reader.home() + "/Backups/" + backups[0]).size(), kImageSize);
}

// What was read is in the window either way; the status panel tells that no backup of it was
// kept (a file stands where the backups folder would be made).
void RadioTest::readWithoutItsBackupSaysSo() {
    FakeRadio radio;
    UiWindow ui({.line = &radio.line});
    writeTextFile(ui.home() + "/Backups", "not a folder");
    runSession(ui, "Read");
    QCOMPARE(panel(ui, "statusNotice"), QStringLiteral("Communication success, no backup kept"));
    QCOMPARE(QDir(ui.home() + "/Logs").entryList({"read-*.log"}).size(), 1);
}

QTEST_MAIN(RadioTest)
#include "radio_test.moc"
