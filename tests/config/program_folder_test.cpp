#include "config/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvel;

namespace {

TEST(ProgramFolder, JoinsBackslashPathsWithThePlatformSeparator) {
    const QString expected =
        QDir::toNativeSeparators(QStringLiteral("/opt/norvel/Setting/Config_Ravel.ini"));
    EXPECT_EQ(programPath("/opt/norvel", "\\Setting\\Config_Ravel.ini"), expected);
    EXPECT_EQ(programPath("/opt/norvel/", "\\Setting\\Config_Ravel.ini"), expected);
}

TEST(ProgramFolder, EnvironmentOverridesTheExecutableFolder) {
    qputenv("NORVEL_HOME", "/tmp/norvel-home");
    EXPECT_EQ(programFolder(), "/tmp/norvel-home");
    qunsetenv("NORVEL_HOME");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifndef Q_OS_WIN
// An installed tree (bin/ and share/norvel/) and a home whose data folder is per-user. A
// Windows copy keeps everything in its one folder instead.
class InstalledCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QDir().mkpath(bin());
        writeFile(shipped("Setting/Config_Ravel.ini"), "[Title]\nEngVer=shipped\n");
        writeFile(shipped("Help/EngHELP_Ravel/index.html"), "<p>help</p>");
        qputenv("XDG_DATA_HOME", root_.filePath(QStringLiteral("data")).toLocal8Bit());
    }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    QString bin() const { return root_.filePath(QStringLiteral("prefix/bin")); }
    QString shipped(const char* path) const {
        return root_.filePath(QStringLiteral("prefix/share/norvel/") + QLatin1String(path));
    }
    QString userFolder() const { return root_.filePath(QStringLiteral("data/norvel")); }
    QString user(const char* path) const { return userFolder() + u'/' + QLatin1String(path); }

    QTemporaryDir root_;
};

TEST_F(InstalledCopy, StartsInThePerUserFolderSeededFromTheShippedFiles) {
    EXPECT_EQ(shippedFolder(bin()), QDir::cleanPath(shipped("")));
    EXPECT_EQ(programFolderFor(bin()), userFolder());
    EXPECT_EQ(readFile(user("Setting/Config_Ravel.ini")), "[Title]\nEngVer=shipped\n");
    EXPECT_EQ(readFile(user("Help/EngHELP_Ravel/index.html")), "<p>help</p>");
}

TEST_F(InstalledCopy, KeepsTheUsersSettingsAndFollowsAMovedInstallation) {
    writeFile(user("Setting/Config_Ravel.ini"), "[Setting]\nLanguage=2\n");
    QDir().mkpath(userFolder());
    QFile::link(root_.filePath(QStringLiteral("old-prefix/share/norvel/Help")), user("Help"));

    programFolderFor(bin());
    EXPECT_EQ(readFile(user("Setting/Config_Ravel.ini")), "[Setting]\nLanguage=2\n");
    EXPECT_EQ(readFile(user("Help/EngHELP_Ravel/index.html")), "<p>help</p>");
}
#endif

TEST(ProgramFolder, ABuildFolderWithItsSettingsIsItsOwnProgramFolder) {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Setting"));
    EXPECT_EQ(programFolderFor(folder.path()), folder.path());
    EXPECT_EQ(shippedFolder(folder.path()), folder.path());
}

} // namespace
