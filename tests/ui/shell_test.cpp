#include "ui/commands/help_topic.h"
#include "ui_fixture.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

using namespace norvel;
using namespace norvel::test;

namespace {

QStringList visibleItems(QMenu* menu) {
    QStringList names;
    for (QAction* action : menu->actions()) {
        if (action->isVisible())
            names << action->objectName();
    }
    return names;
}

QString panel(const UiWindow& ui, const char* key) {
    return ui.find<QLabel>(QString::fromLatin1(key))->text();
}

QString toolTip(const UiWindow& ui, const char* name) {
    if (auto* action = ui.find<QAction>(QString::fromLatin1(name)))
        return action->toolTip();
    return ui.find<QWidget>(QString::fromLatin1(name))->toolTip();
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

  private slots:
    void menusHoldTheirItemsInOrder();
    void toolBarHoldsEightButtonsBetweenSeparators();
    void languageSwitchRetextsEverythingInPlace();
    void exitAndCloseAskFirst_data();
    void exitAndCloseAskFirst();
    void readOnlyConfigurationIsToldOnceAndExitGoesOn();
    void helpFollowsTheLanguageAndAboutOpens();
    void helpThatCannotBeOpenedIsTold();
    void leavingKeepsOnlyUnsavedWork();
    void unsavedWorkThatCannotBeKeptIsToldBeforeLeaving();
};

void ShellTest::menusHoldTheirItemsInOrder() {
    UiWindow ui;
    QStringList bar;
    for (QAction* action : ui.window().menuBar()->actions())
        bar << action->objectName() + '=' + action->text();
    QCOMPARE(bar, QStringList({"mnuFile= &File ", "mnuEdit=&Edit", "mnuProgram=&Program",
                               "mnuSet= &Settings", "mnuHelp= &Help "}));
    QCOMPARE(visibleItems(ui.find<QMenu>(QStringLiteral("mnuFile"))),
             QStringList({"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs",
                          "FileSeparatorExchange", "mnuImport", "mnuExport", "FileSeparatorCompare",
                          "mnuCompareFile", "FileSeparatorPrint", "mnuPrint", "mnuPrintPreview",
                          "mnuExportPdf", "ListSeparator01", "mnuExit"}));
    QCOMPARE(
        visibleItems(ui.find<QMenu>(QStringLiteral("mnuEdit"))),
        QStringList({"mnuUndo", "mnuRedo", "EditSeparatorClipboard", "mnuCut", "mnuCopy",
                     "mnuPaste", "mnuDelete", "EditSeparatorSelect", "mnuSelectAll",
                     "EditSeparatorMove", "mnuMoveUp", "mnuMoveDown", "mnuInsert", "mnuDeleteShift",
                     "EditSeparatorPlans", "mnuInsertSet", "mnuSetSelected", "mnuSortChannels"}));
    QCOMPARE(visibleItems(ui.find<QMenu>(QStringLiteral("mnuProgram"))),
             QStringList({"mnuReadFre", "mnuWriteFre", "mnuWriteSeveral", "ProgramSeparatorCompare",
                          "mnuCompareRadio", "mnuCheckProgramming"}));
    QCOMPARE(
        visibleItems(ui.find<QMenu>(QStringLiteral("mnuSet"))),
        QStringList({"mnuCommunicate", "mnuCheckModel", "mnuVerifyWrite", "mnuCheckBeforeWrite",
                     "mnuPmr446Channels16", "ListSeparator5", "mnuLangSetting", "mnuAppearance"}));
    QCOMPARE(visibleItems(ui.find<QMenu>(QStringLiteral("mnuAppearance"))),
             QStringList({"mnuThemeSystem", "mnuThemeLight", "mnuThemeDark",
                          "mnuThemeHighContrast"}));
    QCOMPARE(visibleItems(ui.find<QMenu>(QStringLiteral("mnuHelp"))),
             QStringList({"mnuHelpTopic", "mnuSupportReport", "ListSeparator02", "mnuAboutSoft"}));

    const std::pair<const char*, const char*> shortcuts[] = {
        {"mnuFileNew", "Ctrl+N"},  {"mnuFileOpen", "Ctrl+O"},
        {"mnuFileSave", "Ctrl+S"}, {"mnuReadFre", "Ctrl+R"},
        {"mnuWriteFre", "Ctrl+W"}, {"mnuHelpTopic", "F1"},
        {"mnuFileSaveAs", ""},     {"mnuExit", ""},
        {"mnuUndo", "Ctrl+Z"},     {"mnuCut", "Ctrl+X"},
        {"mnuCopy", "Ctrl+C"},     {"mnuPaste", "Ctrl+V"},
        {"mnuDelete", "Del"},      {"mnuSelectAll", "Ctrl+A"},
        {"mnuMoveUp", "Alt+Up"},   {"mnuMoveDown", "Alt+Down"},
        {"mnuPrint", "Ctrl+P"},
    };
    for (const auto& [name, keys] : shortcuts)
        QCOMPARE(ui.find<QAction>(QString::fromLatin1(name))->shortcut().toString(),
                 QString::fromLatin1(keys));
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuRedo"))->shortcuts(),
             QKeySequence::listFromString(QStringLiteral("Ctrl+Y; Ctrl+Shift+Z")));
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuRecentFile(9)"))->text(), QStringLiteral("&10"));
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuLangSel1"))->text(), QStringLiteral("&English"));
}

void ShellTest::toolBarHoldsEightButtonsBetweenSeparators() {
    UiWindow ui;
    QStringList positions;
    for (QAction* action : ui.find<QToolBar>(QStringLiteral("tlbFrmMain"))->actions()) {
        positions << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        QVERIFY(action->isSeparator() || !action->icon().isNull());
    }
    QCOMPARE(positions, QStringList({"|", "FileNew", "|", "FileOpen", "FileSave", "|", "Read",
                                     "Write", "|", "Com", "|", "Help", "|", "Exit", "|"}));
    QCOMPARE(toolTip(ui, "Write"), QStringLiteral("Write data to Radio"));
    QCOMPARE(toolTip(ui, "Com"), QStringLiteral("Set Communication Port"));
}

void ShellTest::languageSwitchRetextsEverythingInPlace() {
    UiWindow ui;
    ui.prompts().answers = {true};
    ui.trigger("mnuFileNew"); // a current file for panel 3
    ui.pick(ui.list("cboMoniSel"), 2);
    QCOMPARE(panel(ui, "statusAddress").left(11), QStringLiteral("File Name: "));

    const auto qtSays = [] { return QCoreApplication::translate("QFileDialog", "Open"); };
    QCOMPARE(qtSays(), QStringLiteral("Open"));
    ui.trigger("mnuLangSel0");
    QCOMPARE(qtSays(), QStringLiteral("打开"));
    QCOMPARE(ui.settings().language, 1);
    QVERIFY(ui.find<QAction>(QStringLiteral("mnuLangSel0"))->isChecked());
    QVERIFY(!ui.find<QAction>(QStringLiteral("mnuLangSel1"))->isChecked());
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuFile"))->text(), QStringLiteral("文件(&F)"));
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuAboutSoft"))->text(), QStringLiteral("关于(&A)"));
    QCOMPARE(toolTip(ui, "FileOpen"), QStringLiteral("打开文件"));
    QCOMPARE(toolTip(ui, "statusCom"), QStringLiteral("通信端口"));
    QCOMPARE(panel(ui, "statusNotice"), QStringLiteral("就绪"));
    QCOMPARE(panel(ui, "statusAddress"), "文件名: " + ui.filePath());
    QCOMPARE(ui.window().windowTitle(), QStringLiteral("Norvel系列对讲机编程软件 V1.0"));
    QCOMPARE(ui.list("cboMoniSel")->currentText(), QStringLiteral("触发监听"));
    QVERIFY(ui.configText().contains(QStringLiteral("Language=1")));

    // The checked item runs again: the settings are written once more, nothing changes.
    const int saves = ui.settingsSaves();
    ui.trigger("mnuLangSel0");
    QVERIFY(ui.find<QAction>(QStringLiteral("mnuLangSel0"))->isChecked());
    QCOMPARE(ui.settingsSaves(), saves + 1);

    ui.trigger("mnuLangSel1");
    QCOMPARE(ui.list("cboMoniSel")->currentText(), QStringLiteral("Monitor Lock"));
    QCOMPARE(toolTip(ui, "statusNotice"), QStringLiteral("Status"));
    QVERIFY(ui.configText().contains(QStringLiteral("Language=2")));
}

void ShellTest::exitAndCloseAskFirst_data() {
    QTest::addColumn<bool>("viaMenu");
    QTest::addColumn<bool>("answer");
    QTest::newRow("File > Exit, No") << true << false;
    QTest::newRow("File > Exit, Yes") << true << true;
    QTest::newRow("close box, No") << false << false;
    QTest::newRow("close box, Yes") << false << true;
}

// Whatever file is open, Yes stores the working file as "Path", and the check box state
// that "FreEqual" gave at start ("0" in the test configuration).
void ShellTest::exitAndCloseAskFirst() {
    QFETCH(bool, viaMenu);
    QFETCH(bool, answer);
    UiWindow ui;
    const QString before = ui.configText();
    ui.prompts().answers = {answer};
    bool closed = false;
    if (viaMenu) {
        ui.trigger("mnuExit");
    } else {
        QCloseEvent close;
        QApplication::sendEvent(&ui.window(), &close);
        closed = close.isAccepted();
    }

    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].text, QStringLiteral("Are you sure want to exit?"));
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Question);
    QCOMPARE(ui.programEnds(), viaMenu && answer ? 1 : 0);
    QCOMPARE(closed, !viaMenu && answer);
    if (!answer) {
        QCOMPARE(ui.configText(), before);
        return;
    }
    const QString working =
        QDir::toNativeSeparators(QDir(ui.home()).filePath(QStringLiteral("Data/TempData.dat")));
    QVERIFY(ui.configText().contains("Path=" + working + "\n"));
    QVERIFY(ui.configText().contains(QStringLiteral("FreEqual=0\n")));
}

// Every change of a saved setting fails alike; the user hears of it once, with the file's
// path, and the program goes on, up to leaving.
void ShellTest::readOnlyConfigurationIsToldOnceAndExitGoesOn() {
    UiWindow ui;
    const QString before = ui.configText();
    ui.prompts().answers = {true};
    {
        const ReadOnlyScope readOnly(ui.home(), {ui.configFile()});
        ui.trigger("mnuCommunicate");
        ui.trigger("mnuCommunicate");
        ui.trigger("Exit");
    }
    QCOMPARE(ui.programEnds(), 1);
    QCOMPARE(ui.configText(), before);
    QCOMPARE(ui.prompts().shown.size(), 2);
    const ShownPrompt& told = ui.prompts().shown[0];
    QVERIFY(!told.question);
    QCOMPARE(told.icon, PromptIcon::Exclamation);
    QCOMPARE(told.text,
             "The settings cannot be saved: " + QDir::toNativeSeparators(ui.configFile()) +
                 " cannot be written. Norvel goes on, but settings changed from now "
                 "on will be gone at the next start.");
    QVERIFY(ui.prompts().shown[1].question);
}

void ShellTest::helpFollowsTheLanguageAndAboutOpens() {
    UiWindow ui;
    for (const int language : {kEnglish, kChinese})
        writeTextFile(helpTopicPath(language, ui.home()), "help");
    QTest::keyClick(&ui.window(), Qt::Key_F1);
    ui.trigger("mnuLangSel0");
    ui.trigger("Help");
    QCOMPARE(ui.opened(),
             QStringList({helpTopicPath(kEnglish, ui.home()), helpTopicPath(kChinese, ui.home())}));

    QString title;
    ui.dialogs().steps = {[&title](QDialog& box) {
        title = box.findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
    }};
    ui.trigger("mnuAboutSoft");
    QCOMPARE(ui.dialogs().shown, QStringList{QStringLiteral("frmAboutSoft")});
    QCOMPARE(title, QStringLiteral("Norvel系列对讲机编程软件"));
}

// F1 names the help file it could not open; the other format of the same help, when it is
// there, is offered instead.
void ShellTest::helpThatCannotBeOpenedIsTold() {
    UiWindow ui;
    const QString pages = helpTopicPath(kEnglish, ui.home());
    const QString other = helpTopicPath(
        kEnglish, ui.home(),
        kDesktopHelpFormat == HelpFormat::Html ? HelpFormat::Compiled : HelpFormat::Html);
    const QList<ShownPrompt>& shown = ui.prompts().shown;

    ui.trigger("mnuHelpTopic");
    QCOMPARE(shown.size(), 1);
    QVERIFY(!shown[0].question);
    QVERIFY(shown[0].text.startsWith("The help file " + QDir::toNativeSeparators(pages) +
                                     " cannot be opened."));
    QVERIFY(shown[0].text.contains(QStringLiteral("README.md")));
    QVERIFY(ui.opened().isEmpty());

    writeTextFile(other, "help");
    ui.prompts().answers = {true};
    ui.trigger("mnuHelpTopic");
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[1].question);
    QVERIFY(shown[1].text.endsWith("Open " + QDir::toNativeSeparators(other) + " instead?"));
    QCOMPARE(ui.opened(), QStringList{other});

    // A desktop without a program for the file.
    writeTextFile(pages, "<html></html>");
    ui.setDesktopOpens(false);
    ui.prompts().answers = {true};
    ui.trigger("mnuHelpTopic");
    QCOMPARE(ui.opened(), QStringList({other, pages, other}));
    QCOMPARE(shown.size(), 4);
    QVERIFY(shown[2].text.startsWith("The help file " + QDir::toNativeSeparators(pages)));
    QVERIFY(shown[3].text.startsWith("The help file " + QDir::toNativeSeparators(other)));
}

// The exit question's Yes must never cost a morning's work: what differs from the last
// saved, opened or read programming is kept quietly as a backup.
void ShellTest::leavingKeepsOnlyUnsavedWork() {
    const auto unsavedBackups = [](const UiWindow& ui) {
        return QDir(ui.home() + QStringLiteral("/Backups")).entryList({"unsaved-*.dat"}).size();
    };
    UiWindow untouched;
    untouched.prompts().answers = {true};
    untouched.trigger("mnuExit");
    QCOMPARE(unsavedBackups(untouched), 0);

    UiWindow edited;
    edited.commit(QStringLiteral("455"), QString());
    edited.prompts().answers = {false, true, true};
    edited.trigger("mnuExit");
    QCOMPARE(unsavedBackups(edited), 0);
    edited.trigger("mnuFileSave");
    edited.trigger("mnuExit");
    QCOMPARE(unsavedBackups(edited), 0);

    edited.commit(QStringLiteral("456"), QString());
    edited.prompts().answers = {true};
    QCloseEvent close;
    QApplication::sendEvent(&edited.window(), &close);
    QCOMPARE(unsavedBackups(edited), 1);
}

// The unsaved programming is the only copy: when no backup of it can be kept (here a file
// stands where the backups folder would be made), the user hears of it before the window
// closes and may go back to save it.
void ShellTest::unsavedWorkThatCannotBeKeptIsToldBeforeLeaving() {
    UiWindow ui;
    const QString backups = QDir(ui.home()).filePath(QStringLiteral("Backups"));
    writeTextFile(backups, "not a folder");
    ui.commit(QStringLiteral("455"), QString());
    ui.prompts().answers = {true, true};
    ui.trigger("mnuExit");
    QCOMPARE(ui.programEnds(), 0);
    QCOMPARE(ui.prompts().shown.size(), 2);
    const ShownPrompt& told = ui.prompts().shown[1];
    QVERIFY(told.question);
    QCOMPARE(told.text, "The unsaved programming cannot be kept as a backup in " +
                            QDir::toNativeSeparators(backups) +
                            ". It is the only copy and would be lost on leaving. Go back to save "
                            "it?");

    ui.prompts().answers = {true, false};
    ui.trigger("mnuExit");
    QCOMPARE(ui.programEnds(), 1);
}

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
