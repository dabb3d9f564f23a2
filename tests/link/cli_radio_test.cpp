#include "core/data_file.h"
#include "link/cut_write_record.h"
#include "link/qt_serial_line.h"
#include "sim_process.h"
#include "test_programming.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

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
        QDir(folder.filePath(QStringLiteral("Setting"))).removeRecursively();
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
    EXPECT_EQ(run.exitCode, 7);
    EXPECT_TRUE(run.errors.contains("No answer on " + radio.devicePath()))
        << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(path("read.dat")));
}

struct CauseCase {
    const char* name;
    QStringList simOptions; // empty: no radio, the port is ttyNONE
    QStringList command;    // PORT stands for the port
    int exitCode;
    const char* text;
};

// Each cause at the cable: its own exit code and a text that says what to do.
TEST_F(CliRadioCommands, EachCauseHasItsExitCodeAndText) {
    const CauseCase cases[] = {
        {"no port", {}, {"test", "--port", "17"}, 3, "Please set communication port first!"},
        {"no such port", {}, {"test", "--port", "PORT"}, 4, "There is no port"},
        {"no answer", {"--silent"}, {"test", "--port", "PORT"}, 7, "No answer on"},
        {"echo", {"--echo"}, {"test", "--port", "PORT"}, 8, "sends back what it is sent"},
        {"not a radio", {"--garbage"}, {"test", "--port", "PORT"}, 9, "not as a radio does"},
        {"stopped",
         {"--stop-after-block", "60"},
         {"read", "--port", "PORT", "-o", "read.dat"},
         10,
         "stopped answering at block 62 of 128"},
        {"cut write",
         {"--stop-after-block", "60"},
         {"write", "sent.dat", "--port", "PORT"},
         12,
         "blocks 1 to 61 of 123 written) and must be written again before use"},
    };
    const RadioImage image = SetConvert(variedProgramming(), shippedCatalogue()).image.value();
    ASSERT_EQ(writeDataFile(path("sent.dat").toStdString(), image), DataFileError::None);
    for (const CauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<SimProcess> radio;
        if (!c.simOptions.isEmpty()) {
            radio.emplace(c.simOptions + QStringList{"--baud", "0"});
        }
        useSettingsWithPort7(radio ? radio->devicePath() : path("ttyNONE"));
        QStringList arguments = c.command;
        arguments.replaceInStrings(QRegularExpression("^PORT$"), "7");
        arguments.replaceInStrings(QRegularExpression("^(\\w+\\.dat)$"), folder.filePath("\\1"));
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.text)) << run.errors.toStdString();
    }
}

TEST_F(CliRadioCommands, PortInUseHasItsExitCode) {
    SimProcess radio({"--baud", "0"});
    useSettingsWithPort7(radio.devicePath());
    QtSerialLine holder;
    ASSERT_TRUE(holder.open(radio.devicePath()));
    const CliRun run = cli({"test", "--port", "7"});
    EXPECT_EQ(run.exitCode, 5) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("is in use by another program"));
}

TEST_F(CliRadioCommands, TestTellsARadioAnsweredAndWritesNothing) {
    SimProcess radio({"--baud", "0"});
    useSettingsWithPort7(radio.devicePath());
    const CliRun run = cli({"test", "--port", "7"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(QDir(folder.filePath("Logs")).exists());
    EXPECT_FALSE(QDir(folder.filePath("Data")).exists());
}

// The note of a cut write on the port stays until a write there succeeds.
TEST_F(CliRadioCommands, CutWriteIsNotedUntilAWriteAgainSucceeds) {
    const RadioImage image = SetConvert(variedProgramming(), shippedCatalogue()).image.value();
    ASSERT_EQ(writeDataFile(path("sent.dat").toStdString(), image), DataFileError::None);
    const QString port = folder.filePath("port");
    const CutWriteRecord record(folder.path());
    {
        SimProcess cutting({"--stop-after-block", "10", "--baud", "0"});
        useSettingsWithPort7(cutting.devicePath());
        ASSERT_TRUE(QFile::link(cutting.devicePath(), port));
        EXPECT_EQ(cli({"write", path("sent.dat"), "--port", port}).exitCode, 12);
        const auto cut = record.find(port);
        ASSERT_TRUE(cut.has_value());
        EXPECT_EQ(cut->blocksWritten, 11);
    }
    QFile::remove(port);
    SimProcess whole({"--baud", "0"});
    ASSERT_TRUE(QFile::link(whole.devicePath(), port));
    EXPECT_EQ(cli({"write", path("sent.dat"), "--port", port}).exitCode, 0);
    EXPECT_FALSE(record.find(port).has_value());
}

// A blank radio holds model code 0xFF, which no model of the programming has.
TEST_F(CliRadioCommands, CheckModelRefusesAnotherModelUnlessForced) {
    SimProcess radio({"--baud", "0"});
    useSettingsWithPort7(radio.devicePath());
    const RadioImage image = SetConvert(variedProgramming(), shippedCatalogue()).image.value();
    ASSERT_EQ(writeDataFile(path("sent.dat").toStdString(), image), DataFileError::None);

    const CliRun refused = cli({"write", path("sent.dat"), "--port", "7", "--check-model"});
    EXPECT_EQ(refused.exitCode, 13);
    EXPECT_TRUE(refused.errors.contains(
        "The radio is a model with the code 255, the programming is for a NV-16U1."))
        << refused.errors.toStdString();
    EXPECT_EQ(QDir(folder.filePath("Backups")).entryList(QDir::Files).size(), 1);

    EXPECT_EQ(cli({"write", path("sent.dat"), "--port", "7", "--check-model", "--force"}).exitCode,
              0);
    EXPECT_EQ(cli({"write", path("sent.dat"), "--port", "7", "--check-model"}).exitCode, 0);
}

TEST_F(CliRadioCommands, PortErrorsComeBeforeAnySession) {
    useSettingsWithPort7(path("ttyNONE"));
    const CliRun missing = cli({"read", "--port", "7", "-o", path("read.dat")});
    EXPECT_EQ(missing.exitCode, 4);
    EXPECT_TRUE(missing.errors.contains("There is no port " + path("ttyNONE")))
        << missing.errors.toStdString();

    const CliRun unset = cli({"read", "--port", "17", "-o", path("read.dat")});
    EXPECT_EQ(unset.exitCode, 3);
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
