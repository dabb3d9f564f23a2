#include "ui_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

namespace {

// The lines of the section "Setting", in file order.
QStringList settingLines(const QString& configText) {
    QStringList lines;
    bool inSetting = false;
    for (const QString& line : configText.split(u'\n', Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'['))
            inSetting = trimmed == QStringLiteral("[Setting]");
        else if (inSetting)
            lines << trimmed;
    }
    return lines;
}

// Works the language dialog: a click on a language's picture (or none), then OK.
std::function<void(QDialog&)> pickLanguage(const char* picture) {
    return [picture](QDialog& dialog) {
        if (picture)
            QTest::mouseClick(dialog.findChild<QLabel*>(QString::fromLatin1(picture)),
                              Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    };
}

TestConfig configWith(const QString& settingSection) {
    return {.configText = testModelSection() + QStringLiteral("[Setting]\n") + settingSection};
}

const QString kWellFormedSetting = QStringLiteral("ValLegal=True\nOverFreFont=True\n"
                                                  "NotLimitedModel=False\nLanguage=2\nCOM=3\n"
                                                  "Model=0\nFreEqual=0\n");

} // namespace

class FirstStartTest : public QObject {
    Q_OBJECT

  private slots:
    void firstStartWritesItsKeysOnce();
    void okAloneGivesChinese();
    void damagedValueAsksForTheLanguage_data();
    void damagedValueAsksForTheLanguage();
    void loadedValues_data();
    void loadedValues();
    void pathIsReadAfterTheModelSaved();
    void readOnlyConfigurationAsksOnlyOnce();
};

void FirstStartTest::firstStartWritesItsKeysOnce() {
    UiWindow ui({.configText = testModelSection()});
    // The dialog is run from within the start: script the next start the same way.
    QCOMPARE(ui.dialogs().shown, QStringList{QStringLiteral("frmSelLang")});
    QCOMPARE(ui.settings().language, 1); // nothing scripted: the preselected Chinese

    ui.dialogs().shown.clear();
    writeTextFile(ui.configFile(), testModelSection().toUtf8());
    ui.dialogs().steps = {pickLanguage("imgEng")};
    ui.restart();
    QCOMPARE(ui.dialogs().shown, QStringList{QStringLiteral("frmSelLang")});
    QCOMPARE(settingLines(ui.configText()),
             QStringList({"Language=2", "COM=1", "Path=", "Model=1", "FreEqual=1", "ValLegal=True",
                          "NotLimitedModel=True", "ColorFull=&HD8DBE4", "ColorText=&HDDDEE4",
                          "ColorTextText=&HFFFFFF"}));
    QCOMPARE(ui.window().windowTitle(), QStringLiteral("Norvel Radio Programming Software V1.0"));
    QVERIFY(ui.find<QAction>(QStringLiteral("mnuLangSel1"))->isChecked());
    QCOMPARE(ui.list("cboTypeSel")->currentIndex(), 1);
    QVERIFY(ui.settings().freEqual);
    QVERIFY(ui.find<QCheckBox>(QStringLiteral("chkFreReceEquTrans"))->isChecked());

    ui.dialogs().shown.clear();
    ui.restart();
    QVERIFY(ui.dialogs().shown.isEmpty());
    QCOMPARE(ui.settings().language, 2);
}

void FirstStartTest::okAloneGivesChinese() {
    UiWindow ui({.configText = testModelSection()});
    writeTextFile(ui.configFile(), testModelSection().toUtf8());
    ui.dialogs().steps = {[](QDialog& dialog) {
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("optSelCh(0)"))->isChecked());
        QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("optSelCh(1)"))->isChecked());
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        pickLanguage(nullptr)(dialog);
    }};
    ui.restart();
    QCOMPARE(settingLines(ui.configText()).first(), QStringLiteral("Language=1"));
    QCOMPARE(ui.find<QLabel>(QStringLiteral("statusNotice"))->text(), QStringLiteral("就绪"));
}

void FirstStartTest::damagedValueAsksForTheLanguage_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("Language missing") << QString();
    QTest::newRow("Language empty") << QStringLiteral("Language=\n");
    QTest::newRow("Language not a number") << QStringLiteral("Language=E\n");
    QTest::newRow("colour") << QStringLiteral("ColorHint=red\n");
    QTest::newRow("ValLegal") << QStringLiteral("ValLegal=maybe\n");
    QTest::newRow("NotLimitedModel") << QStringLiteral("NotLimitedModel=?\n");
    QTest::newRow("COM") << QStringLiteral("COM=x\n");
    QTest::newRow("Model") << QStringLiteral("Model=--\n");
    QTest::newRow("FreEqual") << QStringLiteral("FreEqual=y\n");
}

// The first damaged key wins over the well-formed ones after it.
void FirstStartTest::damagedValueAsksForTheLanguage() {
    QFETCH(QString, line);
    QString setting = line + kWellFormedSetting;
    if (line.isEmpty())
        setting.remove(QStringLiteral("Language=2\n"));
    UiWindow ui(configWith(setting));
    QCOMPARE(ui.dialogs().shown, QStringList{QStringLiteral("frmSelLang")});
    QCOMPARE(ui.settings().language, 1);
    QVERIFY(settingLines(ui.configText()).contains(QStringLiteral("ColorFull=&HD8DBE4")));
}

void FirstStartTest::loadedValues_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("freEqual");
    QTest::addColumn<QString>("comPanel");
    const QString common = QStringLiteral("ValLegal=True\nCOM=3\n");
    QTest::newRow("Language 3") << common + "Language=3\nModel=2\nFreEqual=0\n"
                                << 2 << 2 << false << "COM3";
    QTest::newRow("Language 0") << common + "Language=0\nModel=0\nFreEqual=1\n"
                                << 2 << 0 << true << "COM3";
    QTest::newRow("Model 9 of 3") << common + "Language=1\nModel=9\nFreEqual=0\n"
                                  << 1 << 0 << false << "COM3";
    QTest::newRow("FreEqual 5") << common + "Language=1\nModel=1\nFreEqual=5\n"
                                << 1 << 1 << true << "COM3";
    QTest::newRow("COM 0 shown as read") << "Language=1\nCOM=0\nModel=1\nFreEqual=0\n"
                                         << 1 << 1 << false << "COM0";
}

void FirstStartTest::loadedValues() {
    QFETCH(QString, setting);
    QFETCH(int, language);
    QFETCH(int, model);
    QFETCH(bool, freEqual);
    QFETCH(QString, comPanel);
    UiWindow ui(configWith(setting));
    QVERIFY(ui.dialogs().shown.isEmpty());
    QCOMPARE(ui.settings().language, language);
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuLangSel0"))->isChecked(), language == 1);
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuLangSel1"))->isChecked(), language == 2);
    QCOMPARE(ui.list("cboTypeSel")->currentIndex(), model);
    QCOMPARE(ui.settings().freEqual, freEqual);
    QCOMPARE(ui.find<QCheckBox>(QStringLiteral("chkFreReceEquTrans"))->isChecked(), freEqual);
    QCOMPARE(ui.find<QLabel>(QStringLiteral("statusCom"))->text(), comPanel);
    QVERIFY(ui.filePath().isEmpty());
}

// Selecting the restored model stores the still empty path before "Path" is read, so a
// start never names a file whose content it has not loaded; only a configuration that
// cannot be written keeps what it holds.
void FirstStartTest::pathIsReadAfterTheModelSaved() {
    const QString stored = QStringLiteral("/radios/fleet.dat");
    UiWindow ui(configWith(kWellFormedSetting + "Path=" + stored + "\n"));
    QVERIFY(ui.filePath().isEmpty());
    QVERIFY(ui.find<QLabel>(QStringLiteral("statusAddress"))->text().isEmpty());

    for (const QString& path : {stored, QString()}) {
        writeTextFile(
            ui.configFile(),
            (configWith(kWellFormedSetting + "Path=" + path + "\n").configText.value()).toUtf8());
        const ReadOnlyScope readOnly(ui.home(), {ui.configFile()});
        ui.restart();
        QCOMPARE(ui.filePath(), path);
        QCOMPARE(ui.find<QLabel>(QStringLiteral("statusAddress"))->text(),
                 path.isEmpty() ? QString() : "File Name: " + path);
    }
}

// Keys that cannot be written read back as missing: the dialog is not shown again and
// again, and the language just chosen applies.
void FirstStartTest::readOnlyConfigurationAsksOnlyOnce() {
    UiWindow ui;
    writeTextFile(ui.configFile(), testModelSection().toUtf8());
    ui.dialogs().shown.clear();
    ui.dialogs().steps = {pickLanguage("imgEng")};
    {
        const ReadOnlyScope readOnly(ui.home(), {ui.configFile()});
        ui.restart();
    }
    QCOMPARE(ui.dialogs().shown.size(), 1);
    QCOMPARE(ui.settings().language, 2);
    QCOMPARE(ui.configText(), testModelSection());
    // Told once the window speaks the language just chosen.
    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].title, QStringLiteral("Notice"));
    QVERIFY(ui.prompts().shown[0].text.startsWith("The settings cannot be saved: " +
                                                  QDir::toNativeSeparators(ui.configFile())));
}

QTEST_MAIN(FirstStartTest)
#include "first_start_test.moc"
