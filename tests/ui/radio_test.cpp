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

    const SessionSeen write = runSession(ui, "Write");
    QCOMPARE(write.button, QStringLiteral("&Write"));
    QCOMPARE(write.barValues, countingUpTo(122));
    QVERIFY(!write.openAfter);
    QCOMPARE(radio.radio.storedBlocks(), 123);
    QCOMPARE(ui.notices().count(kCommunicating), 20); // every block up to 10 %, then each ten
    QCOMPARE(ui.notices().mid(ui.notices().size() - 2), QStringList({kSuccess, kSuccess}));
    QVERIFY(panel(ui, "statusAddress").isEmpty());
    QVERIFY(ui.shell().radioCommands().communEndTimer().isActive());

    ui.prompts().answers = {true};
    ui.trigger("mnuFileNew");
    QFile::remove(QDir(ui.home()).filePath("Data/TempData.dat"));
    ui.window().document().setFilePath(QString());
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
    QCOMPARE(ui.settingsSaves(), savesBefore + 1);
    QVERIFY(ui.configText().contains("Path=" + working));
}

void RadioTest::failedSessionKeepsTheDialogOpen_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("stopAfterBlock"); // -1: silent from the start
    QTest::addColumn<int>("storedBlocks");
    QTest::newRow("silent radio, write") << "Write" << -1 << 0;
    QTest::newRow("silent radio, read") << "Read" << -1 << 0;
    QTest::newRow("write stops after block 60") << "Write" << 60 << 61;
    QTest::newRow("read stops after block 60") << "Read" << 60 << 0;
}

void RadioTest::failedSessionKeepsTheDialogOpen() {
    QFETCH(QString, command);
    QFETCH(int, stopAfterBlock);
    QFETCH(int, storedBlocks);
    FakeRadio radio({.silent = stopAfterBlock < 0, .stopAfterBlock = stopAfterBlock});
    UiWindow ui({.line = &radio.line});
    fillSessionChannels(ui);
    const ChannelTable before = ui.channels();
    ui.window().document().setFilePath(QStringLiteral("/radios/a.dat"));

    const SessionSeen seen = runSession(ui, qPrintable(command));
    QVERIFY(seen.openAfter);
    QCOMPARE(seen.barAfter, 0);
    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].text,
             QStringLiteral("Communication failed,please check commuication port!"));
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Exclamation);
    QCOMPARE(panel(ui, "statusNotice"), kFailure);
    QCOMPARE(panel(ui, "statusAddress"),
             command == "Write" ? QStringLiteral("File Name: /radios/a.dat") : QString());
    QCOMPARE(radio.radio.storedBlocks(), storedBlocks);
    QCOMPARE(ui.channels(), before);
    QVERIFY(!radio.line.isOpen());
    QVERIFY(ui.shell().radioCommands().communEndTimer().isActive());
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
    QTest::addColumn<bool>("advice");
    QTest::newRow("missing") << int(LineError::NotFound) << false;
    QTest::newRow("in use") << int(LineError::InUse) << false;
    QTest::newRow("no permission") << int(LineError::PermissionDenied) << true;
}

void RadioTest::portThatCannotOpenLeadsToThePortDialog() {
    QFETCH(int, reason);
    QFETCH(bool, advice);
    FakeRadio radio;
    radio.line.refuseOpen(LineError(reason));
    UiWindow ui({.line = &radio.line});
    ui.dialogs().steps = {{}, answerPortDialog(2, "cmdOK")};
    SessionSeen seen;
    ui.dialogs().steps[0] = pressReadWrite(seen);
    ui.trigger("Read");

    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Critical);
    QVERIFY(ui.prompts().shown[0].text.startsWith(QStringLiteral("Failed to open port!")));
    QCOMPARE(ui.prompts().shown[0].text.contains(QStringLiteral("dialout")), advice);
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
    QCOMPARE(ui.window().settings().comPort, expected);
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
    QVERIFY(readFileBytes(ui.home() + "/Logs/" + writeLogs[0]).contains("communication failed"));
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
