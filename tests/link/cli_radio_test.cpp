#include "core/data_file.h"
#include "sim_process.h"
#include "test_programming.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvel;
using namespace norvel::testing;

namespace {

struct CliRun {
    int exitCode;
    QString errors;
};

// norvel-cli read and write against the simulator, with a copy of the shipped settings
// whose section "Ports" maps COM7 to the simulator's terminal.
class CliRadioCommands : public ::testing::Test {
  protected:
    void useSettingsWithPort7(const QString& device) {
        const QDir shipped(QDir(NORVEL_SOURCE_DATA_DIR).filePath(QStringLiteral("Setting")));
        QDir(folder.path()).mkdir(QStringLiteral("Setting"));
        for (const char* name : {"Config_Ravel.ini", "QTDQT_Ravel.ini"}) {
            QFile::copy(shipped.filePath(name), settingPath(name));
        }
        QFile config(settingPath(QStringLiteral("Config_Ravel.ini")));
        ASSERT_TRUE(config.open(QIODevice::Append));
        config.write("[Ports]\r\nCOM7=" + device.toLocal8Bit() + "\r\n");
    }

    QString settingPath(const QString& name) const {
        return folder.filePath(QStringLiteral("Setting/") + name);
    }
    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    CliRun cli(QStringList arguments) const {
        arguments << QStringLiteral("--settings") << folder.filePath(QStringLiteral("Setting"));
        QProcess process;
        // Backups and traces go to the test's folder, not beside the program.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NORVEL_HOME"), folder.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(NORVEL_CLI), arguments);
        process.waitForFinished(60'000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(CliRadioCommands, WrittenFileReadsBackByteForByte) {
    SimProcess radio({"--baud", "0"});
    ASSERT_FALSE(radio.devicePath().isEmpty());
    useSettingsWithPort7(radio.devicePath());
    const RadioImage image = SetConvert(variedProgramming(), shippedCatalogue()).image.value();
    ASSERT_EQ(writeDataFile(path("sent.dat").toStdString(), image), DataFileError::None);

    EXPECT_EQ(cli({"write", path("sent.dat"), "--port", "7"}).exitCode, 0);
    EXPECT_EQ(cli({"read", "--port", "COM7", "-o", path("read.dat")}).exitCode, 0);
    EXPECT_EQ(fileBytes(path("read.dat")), fileBytes(path("sent.dat")));

    // Raw: bytes 1034 to 1073 are the blank radio's, never written.
    EXPECT_EQ(cli({"read", "--port", radio.devicePath(), "-o", path("raw.dat"), "--raw"}).exitCode,
              0);
    const QByteArray raw = fileBytes(path("raw.dat"));
    EXPECT_EQ(raw.left(1034), fileBytes(path("sent.dat")).left(1034));
    EXPECT_EQ(raw.mid(1034), QByteArray(40, char(0xFF)));
}

TEST_F(CliRadioCommands, FailedReadReportsAndLeavesNoFile) {
    SimProcess radio({"--silent", "--baud", "0"});
    useSettingsWithPort7(radio.devicePath());
    const CliRun run = cli({"read", "--port", "7", "-o", path("read.dat")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("Communication failed,please check commuication port!"))
        << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(path("read.dat")));
}

TEST_F(CliRadioCommands, PortErrorsComeBeforeAnySession) {
    useSettingsWithPort7(path("ttyNONE"));
    const CliRun missing = cli({"read", "--port", "7", "-o", path("read.dat")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errors.contains("Failed to open port!")) << missing.errors.toStdString();
    EXPECT_TRUE(missing.errors.contains(path("ttyNONE")));

    const CliRun unset = cli({"read", "--port", "17", "-o", path("read.dat")});
    EXPECT_EQ(unset.exitCode, 1);
    EXPECT_TRUE(unset.errors.contains("Please set communication port first!"));
    EXPECT_FALSE(QFile::exists(path("read.dat")));
}

// A blank image stops decoding at its squelch byte: writing it would empty the radio.
TEST_F(CliRadioCommands, WriteRefusesAFileThatDecodesOnlyInPart) {
    useSettingsWithPort7(path("ttyNONE"));
    ASSERT_EQ(writeDataFile(path("blank.dat").toStdString(), InitMatrixCode()),
              DataFileError::None);
    const CliRun run = cli({"write", path("blank.dat"), "--port", "7"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("decoded only in part")) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains("Failed to open port!"));
}

} // namespace
