#include "norv_launch_setup.h"
#include "process_starter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace launcher;

namespace {

class RecordingStarter : public ProcessStarter {
  public:
    void start(const QString& program) override { started.append(program); }
    QStringList started;
};

template <typename Widget> Widget* control(const QDialog& dialog, const char* name) {
    return dialog.findChild<Widget*>(QLatin1String(name));
}

void clickOk(const QDialog& dialog) {
    QTest::mouseClick(control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
}

// An installer that notes which program ran and with which arguments.
void writeRecordingInstaller(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\nprintf '%s|%s' \"$0\" \"$*\" > \"$0.ran\"\n");
    script.setPermissions(script.permissions() | QFile::ExeOwner);
}

} // namespace

class StarterTest : public QObject {
    Q_OBJECT

  private slots:
    void dialogAsLaidOut();
    void okStartsTheChosenInstaller_data();
    void okStartsTheChosenInstaller();
    void closingWithoutOkStartsNothing_data();
    void closingWithoutOkStartsNothing();
    void installerRunsFromAFolderWithSpacesAndQuotes();
    void missingInstallerEndsQuietly();
};

void StarterTest::dialogAsLaidOut() {
    RecordingStarter starter;
    TNorv_LaunchSetup dialog(QStringLiteral("/medium"), starter);
    QCOMPARE(dialog.objectName(), QStringLiteral("Norv_LaunchSetup"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Setup"));
    QCOMPARE(dialog.size(), QSize(228, 128));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(control<QGroupBox>(dialog, "groNorvel_Setup")->title(),
             QStringLiteral("Select Language"));
    QCOMPARE(control<QLabel>(dialog, "imgNorvel_Setup")->size(), QSize(39, 37));
    QVERIFY(!control<QLabel>(dialog, "imgNorvel_Setup")->pixmap().isNull());

    auto* chinese = control<QRadioButton>(dialog, "optChs");
    auto* english = control<QRadioButton>(dialog, "optEng");
    QCOMPARE(chinese->text(), QStringLiteral("Chinese"));
    QCOMPARE(english->text(), QStringLiteral("English"));
    QVERIFY(chinese->isChecked());
    QVERIFY(!english->isChecked());
    for (QRadioButton* option : {chinese, english}) {
        QCOMPARE(option->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(option->font().pixelSize(), 19);
        QVERIFY(option->font().bold());
    }
    QVERIFY(english->y() > chinese->y());
    QCOMPARE(control<QPushButton>(dialog, "cmdOK")->text(), QStringLiteral("OK"));

    dialog.show();
    QTest::mouseClick(english, Qt::LeftButton);
    QVERIFY(english->isChecked());
    QVERIFY(!chinese->isChecked());
}

void StarterTest::okStartsTheChosenInstaller_data() {
    QTest::addColumn<bool>("chooseEnglish");
    QTest::addColumn<QString>("installer");
    QTest::newRow("Chinese, preselected") << false << "/media/Norvel setup/Data/Norv_Chs";
    QTest::newRow("English") << true << "/media/Norvel setup/Data/Norv_Eng";
}

void StarterTest::okStartsTheChosenInstaller() {
    QFETCH(bool, chooseEnglish);
    QFETCH(QString, installer);
    RecordingStarter starter;
    TNorv_LaunchSetup dialog(QStringLiteral("/media/Norvel setup"), starter);
    dialog.show();
    if (chooseEnglish)
        QTest::mouseClick(control<QRadioButton>(dialog, "optEng"), Qt::LeftButton);
    clickOk(dialog);

    QCOMPARE(starter.started, QStringList{QDir::toNativeSeparators(installer)});
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void StarterTest::closingWithoutOkStartsNothing_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("close box") << 0;
    QTest::newRow("Escape") << 1;
}

void StarterTest::closingWithoutOkStartsNothing() {
    QFETCH(int, way);
    RecordingStarter starter;
    TNorv_LaunchSetup dialog(QStringLiteral("/medium"), starter);
    dialog.show();
    QTest::mouseClick(control<QRadioButton>(dialog, "optEng"), Qt::LeftButton);
    if (way == 0)
        dialog.close();
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);

    QVERIFY(!dialog.isVisible());
    QVERIFY(starter.started.isEmpty());
}

void StarterTest::installerRunsFromAFolderWithSpacesAndQuotes() {
#ifdef Q_OS_WIN
    QSKIP("The recording installer is a shell script; Windows names no folder with quotes");
#endif
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Norvel \"setup\" 'disk' 1"));
    const QString installer = folder + QStringLiteral("/Data/Norv_Eng");
    writeRecordingInstaller(installer);
    DetachedProcessStarter starter;
    TNorv_LaunchSetup dialog(folder, starter);
    dialog.show();
    QTest::mouseClick(control<QRadioButton>(dialog, "optEng"), Qt::LeftButton);
    clickOk(dialog);

    QFile ran(installer + QStringLiteral(".ran"));
    QTRY_VERIFY_WITH_TIMEOUT(ran.exists() && ran.size() > 0, 30000);
    QVERIFY(ran.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(ran.readAll()), installer + u'|');
}

void StarterTest::missingInstallerEndsQuietly() {
    QTemporaryDir empty;
    DetachedProcessStarter starter;
    TNorv_LaunchSetup dialog(empty.path(), starter);
    dialog.show();
    clickOk(dialog);

    QVERIFY(!dialog.isVisible());
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!window->isVisible());
}

QTEST_MAIN(StarterTest)
#include "starter_test.moc"
