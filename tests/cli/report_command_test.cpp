#include "cli_process.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvel::testing::runCli;
using norvel::testing::shippedSettings;

namespace {

// Norvel's program folder for one test, with the shipped settings.
class ReportCommand : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        QDir().mkpath(home_.filePath("Setting"));
        for (const char* name : {"Config_Ravel.ini", "QTDQT_Ravel.ini"})
            QFile::copy(QDir(shippedSettings()).filePath(name), home_.filePath("Setting/") + name);
        qputenv("NORVEL_HOME", home_.path().toLocal8Bit());
    }
    void TearDown() override { qunsetenv("NORVEL_HOME"); }

    QString path(const QString& name) const { return home_.filePath(name); }

  private:
    QTemporaryDir home_;
};

// What an unzip tool lists of the archive, or nothing when none is installed.
std::optional<QByteArray> unzipListing(const QString& zip) {
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(unzip, {"-l", zip});
    process.waitForFinished(30000);
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

} // namespace

TEST_F(ReportCommand, WritesAZipThatAnUnzipToolOpens) {
    QFile programming(path("radio.dat"));
    ASSERT_TRUE(programming.open(QIODevice::WriteOnly));
    programming.write(QByteArray(1074, '\0'));
    programming.close();

    const auto run = runCli({"report", "-o", path("report.zip"), "--file", path("radio.dat")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto listing = unzipListing(path("report.zip"));
    if (!listing)
        GTEST_SKIP() << "no unzip here";
    for (const char* name : {"README.txt", "system.txt", "ports.txt", "programming.dat",
                             "Setting/Config_Ravel.ini", "Setting/QTDQT_Ravel.ini"})
        EXPECT_TRUE(listing->contains(name)) << name << "\n" << listing->toStdString();
}

TEST_F(ReportCommand, RefusesWithoutAnOutputAndTellsAnUnwritablePlace) {
    EXPECT_EQ(runCli({"report"}).exitCode, 2);
    const auto run = runCli({"report", "-o", path("missing/report.zip")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cannot write")) << run.err.toStdString();
}
