#include "ui/help_topic.h"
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
    void exitGoesOnWhenTheSettingsCannotBeWritten();
    void helpFollowsTheLanguageAndAboutOpens();
    void leavingKeepsOnlyUnsavedWork();
};

void ShellTest::menusHoldTheirItemsInOrder() {
    UiWindow ui;
    QStringList bar;
    for (QAction* action : ui.window().menuBar()->actions())
        bar << action->objectName() + '=' + action->text();
    QCOMPARE(bar, QStringList({"mnuFile= &File ", "mnuProgram=&Program", "mnuSet= &Settings",
                               "mnuHelp= &Help "}));
    QCOMPARE(visibleItems(ui.find<QMenu>(QStringLiteral("mnuFile"))),
             QStringList({"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs",
                          "ListSeparator01", "mnuExit"}));
    QCOMPARE(visibleItems(ui.find<QMenu>(QStringLiteral("mnuSet"))),
             QStringList({"mnuCommunicate", "ListSeparator5", "mnuLangSetting"}));
    QCOMPARE(visibleItems(ui.find<QMenu>(QStringLiteral("mnuHelp"))),
             QStringList({"mnuHelpTopic", "ListSeparator02", "mnuAboutSoft"}));

    const std::pair<const char*, const char*> shortcuts[] = {
        {"mnuFileNew", "Ctrl+N"}, {"mnuFileOpen", "Ctrl+O"}, {"mnuFileSave", "Ctrl+S"},
        {"mnuReadFre", "Ctrl+R"}, {"mnuWriteFre", "Ctrl+W"}, {"mnuHelpTopic", "F1"},
        {"mnuFileSaveAs", ""},    {"mnuExit", ""},
    };
    for (const auto& [name, keys] : shortcuts)
        QCOMPARE(ui.find<QAction>(QString::fromLatin1(name))->shortcut().toString(),
                 QString::fromLatin1(keys));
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

    ui.trigger("mnuLangSel0");
    QCOMPARE(ui.window().language(), 1);
    QVERIFY(ui.find<QAction>(QStringLiteral("mnuLangSel0"))->isChecked());
    QVERIFY(!ui.find<QAction>(QStringLiteral("mnuLangSel1"))->isChecked());
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuFile"))->text(), QStringLiteral("文件(&F)"));
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuAboutSoft"))->text(), QStringLiteral("关于(&A)"));
    QCOMPARE(toolTip(ui, "FileOpen"), QStringLiteral("打开文件"));
    QCOMPARE(toolTip(ui, "statusCom"), QStringLiteral("通信端口"));
    QCOMPARE(panel(ui, "statusNotice"), QStringLiteral("就绪"));
    QCOMPARE(panel(ui, "statusAddress"), "文件名: " + ui.window().filePath());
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

void ShellTest::exitGoesOnWhenTheSettingsCannotBeWritten() {
    UiWindow ui;
    const QString before = ui.configText();
    ui.prompts().answers = {true};
    {
        const ReadOnlyScope readOnly(ui.home(), {ui.configFile()});
        ui.trigger("Exit");
    }
    QCOMPARE(ui.programEnds(), 1);
    QCOMPARE(ui.configText(), before);
    QCOMPARE(ui.prompts().shown.size(), 1);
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

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
