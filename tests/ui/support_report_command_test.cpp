// Help > Save Support Report from the window: the ZIP where the user chose, told by a message.
#include "radio_steps.h"

#include <QDir>
#include <QTest>
#include <QtGui/private/qzipreader_p.h>

using namespace norvel;
using namespace norvel::test;

class SupportReportCommandTest : public QObject {
    Q_OBJECT

  private slots:
    void savesTheReportWithTheWindowsProgramming();
    void aFolderThatIsNotThereIsTold();
};

void SupportReportCommandTest::savesTheReportWithTheWindowsProgramming() {
    UiWindow ui;
    fillChannels(ui);
    const QString path = QDir(ui.home()).filePath(QStringLiteral("report.zip"));
    ui.files().answers = {path};
    ui.trigger("mnuSupportReport");

    QCOMPARE(ui.files().requests.size(), 1);
    QCOMPARE(ui.files().requests[0].filter, QStringLiteral("ZIP File(*.zip)"));
    QCOMPARE(ui.files().requests[0].defaultSuffix, QStringLiteral("zip"));
    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Information);
    QCOMPARE(ui.prompts().shown[0].text,
             QStringLiteral("The support report was saved to %1. Send this file with your "
                            "support request.")
                 .arg(QDir::toNativeSeparators(path)));
    QZipReader zip(path);
    QVERIFY(zip.isReadable());
    const RadioImage image =
        SetConvert(ui.document().programming(), ui.settings().catalogue).image.value();
    QCOMPARE(zip.fileData(QStringLiteral("programming.dat")),
             QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize));
    QVERIFY(zip.fileData(QStringLiteral("ports.txt")).contains("COM16"));
    QVERIFY(zip.fileData(QStringLiteral("system.txt")).startsWith("Norvel " NORVEL_VERSION "\n"));
}

void SupportReportCommandTest::aFolderThatIsNotThereIsTold() {
    UiWindow ui({.language = kChinese});
    const QString path = QDir(ui.home()).filePath(QStringLiteral("missing/report.zip"));
    ui.files().answers = {path};
    ui.trigger("mnuSupportReport");

    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Critical);
    const QString told = ui.prompts().shown[0].text;
    const QString start =
        QStringLiteral("无法保存支持报告 %1：").arg(QDir::toNativeSeparators(path));
    QVERIFY2(told.startsWith(start) && told.size() > start.size(), qPrintable(told));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(SupportReportCommandTest)
#include "support_report_command_test.moc"
