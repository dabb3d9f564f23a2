#include "config/catalogue_loader.h"
#include "config/private_profile.h"
#include "core/interface_texts.h"
#include "ui/commands/help_topic.h"
#include "ui/dialogs/frm_about_soft.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace norvel;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QString label(const QDialog& box, const char* name) {
    return box.findChild<QLabel*>(QLatin1String(name))->text();
}

} // namespace

class HelpAndAboutTest : public QObject {
    Q_OBJECT

  private slots:
    void helpPathFollowsLanguage_data();
    void helpPathFollowsLanguage();
    void aboutBoxTextsAndFonts_data();
    void aboutBoxTextsAndFonts();
    void aboutBoxShowsTheConfiguredVersion();
    void okClosesTheAboutBox();
};

void HelpAndAboutTest::helpPathFollowsLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<HelpFormat>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Chinese, compiled")
        << kChinese << HelpFormat::Compiled << "/prog/Help/CHSHELP_Ravel.chm";
    QTest::newRow("English, compiled")
        << kEnglish << HelpFormat::Compiled << "/prog/Help/EngHELP_Ravel.chm";
    QTest::newRow("any other value is Chinese")
        << 0 << HelpFormat::Compiled << "/prog/Help/CHSHELP_Ravel.chm";
    QTest::newRow("Chinese, pages")
        << kChinese << HelpFormat::Html << "/prog/Help/CHSHELP_Ravel/index.html";
    QTest::newRow("English, pages")
        << kEnglish << HelpFormat::Html << "/prog/Help/EngHELP_Ravel/index.html";
}

void HelpAndAboutTest::helpPathFollowsLanguage() {
    QFETCH(int, language);
    QFETCH(HelpFormat, format);
    QFETCH(QString, expected);
    QCOMPARE(helpTopicPath(language, QStringLiteral("/prog"), format),
             QDir::toNativeSeparators(expected));
}

struct AboutTexts {
    QString title, useRange, version, release, description, rights, ok, family;
    bool rightsShown;
};
Q_DECLARE_METATYPE(AboutTexts)

void HelpAndAboutTest::aboutBoxTextsAndFonts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<AboutTexts>("expected");
    const AboutTexts chinese{QStringLiteral("Norvel系列对讲机编程软件"),
                             QStringLiteral("用于 Kestra"),
                             QStringLiteral("中英文版：V1.0"),
                             QStringLiteral("发布时间：2006.01"),
                             QStringLiteral("版权所有 © 2006 Velmora，保留所有权利。"),
                             QString(),
                             QStringLiteral("确定"),
                             QStringLiteral("宋体"),
                             false};
    const AboutTexts english{QStringLiteral("Norvel Radio Programming Software"),
                             QStringLiteral("For Kestra"),
                             QStringLiteral("Version: V1.0"),
                             QStringLiteral("Release: 2006.01"),
                             QStringLiteral("Velmora Radio Communications"),
                             QStringLiteral("Copyright © 2006 Velmora. All rights reserved."),
                             QStringLiteral("OK"),
                             QStringLiteral("Times New Roman"),
                             true};
    QTest::newRow("Chinese") << kChinese << chinese;
    QTest::newRow("English") << kEnglish << english;
    QTest::newRow("any other value is Chinese") << 3 << chinese;
}

void HelpAndAboutTest::aboutBoxTextsAndFonts() {
    QFETCH(int, language);
    QFETCH(AboutTexts, expected);
    const QTemporaryDir empty;
    const Titles defaults = loadTitles(PrivateProfile(empty.filePath(QStringLiteral("none.ini"))));
    QWidget owner;
    frmAboutSoft box(language, defaults, &owner);

    QVERIFY(box.isModal());
    QCOMPARE(box.windowTitle(), QStringLiteral("Velmora Norvel"));
    QCOMPARE(label(box, "lblTitle"), expected.title);
    QCOMPARE(label(box, "lblUseRange"), expected.useRange);
    QCOMPARE(label(box, "lblVersion"), expected.version);
    QCOMPARE(label(box, "lblRelease"), expected.release);
    QCOMPARE(label(box, "lblDescription"), expected.description);
    QCOMPARE(label(box, "lblRights"), expected.rights);
    QCOMPARE(label(box, "lblDisClaimer"), QString());
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblRights"))->isHidden(),
             !expected.rightsShown);

    auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QCOMPARE(ok->text(), expected.ok);
    QCOMPARE(box.font().family(), expected.family);
    QCOMPARE(ok->font().family(), expected.family);
    for (const char* name :
         {"lblTitle", "lblUseRange", "lblVersion", "lblRelease", "lblDescription", "lblRights"})
        QCOMPARE(box.findChild<QLabel*>(QLatin1String(name))->font().family(), expected.family);
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblDisClaimer"))->font().family(),
             QApplication::font().family());
}

void HelpAndAboutTest::aboutBoxShowsTheConfiguredVersion() {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("Config_Ravel.ini"));
    writeFile(config, "[Title]\r\nEngVer=Version: V2.3 beta\r\nChsRelease=2024.05\r\n");
    const Titles titles = loadTitles(PrivateProfile(config));

    frmAboutSoft english(kEnglish, titles);
    QCOMPARE(label(english, "lblVersion"), QStringLiteral("Version: V2.3 beta"));
    QCOMPARE(label(english, "lblRelease"), QStringLiteral("Release: 2006.01"));
    frmAboutSoft chinese(kChinese, titles);
    QCOMPARE(label(chinese, "lblVersion"), QStringLiteral("中英文版：V1.0"));
    QCOMPARE(label(chinese, "lblRelease"), QStringLiteral("2024.05"));
}

void HelpAndAboutTest::okClosesTheAboutBox() {
    QWidget owner;
    owner.show();
    frmAboutSoft box(kEnglish, Titles{}, &owner);
    box.open();
    QVERIFY(box.isVisible());
    QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

QTEST_MAIN(HelpAndAboutTest)
#include "help_and_about_test.moc"
