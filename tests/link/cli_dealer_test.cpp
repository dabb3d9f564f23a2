#include "core/data_file.h"
#include "sim_process.h"
#include "test_programming.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

using namespace norvel;
using namespace norvel::testing;

namespace {

constexpr int kWaitMs = 30'000;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray imageBytes(const RadioImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize);
}

// norvel-cli with the shipped settings, keeping backups and traces in a folder of its own,
// against simulated radios that keep their memory in data files.
class CliDealer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(writeDataFile(path("sent.dat").toStdString(), image), DataFileError::None);
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // A radio at full speed whose memory ends up in <name>.dat.
    std::unique_ptr<SimProcess> radio(const QString& name, QStringList faults = {}) {
        auto sim = std::make_unique<SimProcess>(
            QStringList{"--baud", "0", "--save", path(name + ".dat")} + faults);
        EXPECT_FALSE(sim->devicePath().isEmpty());
        return sim;
    }

    // What the radio behind `name` holds of what a write sends, once it has stopped.
    QByteArray writtenPart(const QString& name) const {
        return fileBytes(path(name + ".dat")).mid(kImageHeaderSize, 123 * 8);
    }
    QByteArray sentPart() const { return imageBytes(image).mid(kImageHeaderSize, 123 * 8); }

    void start(QProcess& process, QStringList arguments) const {
        arguments << "--settings" << QDir(NORVEL_SOURCE_DATA_DIR).filePath("Setting");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NORVEL_HOME", folder.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(NORVEL_CLI), arguments);
    }

    struct Run {
        int exitCode;
        QString out;
        QString err;
    };

    Run cli(const QStringList& arguments) const {
        QProcess process;
        start(process, arguments);
        process.waitForFinished(kWaitMs);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    Run trace() const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NORVEL_HOME", folder.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(NORVEL_CLI), {"trace"});
        process.waitForFinished(kWaitMs);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), {}};
    }

    // Reads the running command's output until it holds `text`.
    static bool waitForOutput(QProcess& process, QByteArray& seen, const QByteArray& text) {
        QElapsedTimer clock;
        clock.start();
        while (!seen.contains(text) && clock.elapsed() < kWaitMs) {
            process.waitForReadyRead(100);
            seen += process.readAllStandardOutput();
        }
        return seen.contains(text);
    }

    // The port the command was given now leads to `device`; empty: to nothing.
    void pointPortAt(const QString& device) const {
        QFile::remove(path("port"));
        if (!device.isEmpty()) {
            ASSERT_TRUE(QFile::link(device, path("port")));
        }
    }

    QTemporaryDir folder;
    const RadioImage image = SetConvert(variedProgramming(), shippedCatalogue()).image.value();
};

TEST_F(CliDealer, VerifyCatchesARadioThatCorruptsOneByte) {
    const auto good = radio("good");
    const auto faulty = radio("faulty", {"--corrupt-address", "300"});
    EXPECT_EQ(cli({"write", path("sent.dat"), "--port", good->devicePath(), "--verify"}).exitCode,
              0);

    const Run run = cli({"write", path("sent.dat"), "--port", faulty->devicePath(), "--verify"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("verification failed: radio address 0x12C holds"))
        << run.err.toStdString();
    const Run last = trace();
    EXPECT_TRUE(last.out.contains("Activity: verify")) << last.out.toStdString();
    EXPECT_TRUE(last.out.contains("Outcome:  verification failed: radio address 0x12C"));
}

TEST_F(CliDealer, SeveralPortsAtOnceEachGetALineAndOneFailureFailsTheCommand) {
    const auto first = radio("first");
    const auto silent = radio("silent", {"--silent"});
    const auto second = radio("second");
    const Run run = cli({"write", path("sent.dat"), "--port", first->devicePath(), "--port",
                         silent->devicePath(), "--port", second->devicePath()});
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 3) << run.out.toStdString();
    EXPECT_TRUE(lines.contains(first->devicePath() + ": written"));
    EXPECT_TRUE(lines.contains(second->devicePath() + ": written"));
    EXPECT_TRUE(lines.contains(silent->devicePath() + ": failed: No answer on " +
                               silent->devicePath() +
                               ". Check that the radio is switched on, "
                               "that the cable's plug is fully in the radio, and that " +
                               silent->devicePath() + " is the cable's port."))
        << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("1 of 3 radios failed"));
    first->stop();
    second->stop();
    EXPECT_EQ(writtenPart("first"), sentPart());
    EXPECT_EQ(writtenPart("second"), sentPart());

    // The failed session's trace is kept too.
    const QStringList traces = QDir(path("Logs")).entryList({"write-*.log"});
    const bool failedTraced = std::any_of(traces.begin(), traces.end(), [&](const QString& name) {
        const QString text = QString::fromUtf8(fileBytes(path("Logs/" + name)));
        return text.contains("Device:   " + silent->devicePath()) &&
               text.contains("Outcome:  communication failed");
    });
    EXPECT_TRUE(failedTraced) << traces.join(' ').toStdString();
}

TEST_F(CliDealer, RepeatProgramsRadioAfterRadioUntilTheInputEnds) {
    const auto first = radio("first");
    const auto failing = radio("failing", {"--stop-after-block", "60"});
    const auto second = radio("second");
    const auto third = radio("third");
    pointPortAt(first->devicePath());
    QProcess process;
    start(process, {"write", path("sent.dat"), "--port", path("port"), "--repeat"});
    QByteArray seen;
    const SimProcess* next[] = {failing.get(), second.get(), third.get()};
    for (int radioNumber = 1; radioNumber <= 3; ++radioNumber) {
        ASSERT_TRUE(waitForOutput(process, seen,
                                  QByteArray("radio ") + QByteArray::number(radioNumber) + ": "))
            << seen.toStdString();
        pointPortAt(next[radioNumber - 1]->devicePath());
        process.write("\n");
    }
    ASSERT_TRUE(waitForOutput(process, seen, "radio 4: ")) << seen.toStdString();
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(kWaitMs));
    seen += process.readAllStandardOutput();
    // The radio that fell silent after block 60 took blocks 0 to 60: it is told as partly written.
    EXPECT_EQ(process.exitCode(), 12);
    EXPECT_TRUE(seen.contains("radio 2: left partly written (blocks 1 to 61 of 123), write it "
                              "again before use\n"))
        << seen.toStdString();
    EXPECT_TRUE(seen.endsWith("3 radios programmed, 1 failed, 1 of them left partly written\n"))
        << seen.toStdString();
    for (SimProcess* sim : {first.get(), second.get(), third.get()}) {
        sim->stop();
    }
    for (const char* name : {"first", "second", "third"}) {
        EXPECT_EQ(writtenPart(name), sentPart()) << name;
    }
}

TEST_F(CliDealer, RepeatWaitProgramsEachRadioThatComesUntilCtrlC) {
    const auto first = radio("first");
    const auto second = radio("second");
    QProcess process;
    start(process, {"write", path("sent.dat"), "--port", path("port"), "--repeat-wait"});
    QByteArray seen;
    pointPortAt(first->devicePath());
    ASSERT_TRUE(waitForOutput(process, seen, "radio 1: written\n")) << seen.toStdString();
    pointPortAt({});
    QThread::msleep(1500); // several probes find no radio
    pointPortAt(second->devicePath());
    ASSERT_TRUE(waitForOutput(process, seen, "radio 2: written\n")) << seen.toStdString();
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(kWaitMs));
    seen += process.readAllStandardOutput();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(seen.endsWith("2 radios programmed, 0 failed\n")) << seen.toStdString();
}

TEST_F(CliDealer, ReadsAndBackedUpWritesKeepTheRadiosContentPrunedToTheNewest200) {
    QByteArray memory(1024, '\0');
    for (int i = 0; i < memory.size(); ++i) {
        memory[i] = char(i * 7 + 3);
    }
    QFile before(path("before.bin"));
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write(memory);
    before.close();
    const auto sim = radio("radio", {"--load", path("before.bin")});
    QDir().mkpath(path("Backups"));
    for (int i = 0; i < 200; ++i) {
        QFile old(
            path(QStringLiteral("Backups/read-20200101-000000-%1.dat").arg(i, 3, 10, QChar('0'))));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    const QByteArray radioContent = imageBytes(InitMatrixCode()).left(kImageHeaderSize) + memory;

    ASSERT_EQ(cli({"read", "--port", sim->devicePath(), "-o", path("read.dat")}).exitCode, 0);
    QStringList backups = QDir(path("Backups")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(backups.size(), 200);
    EXPECT_EQ(backups.first(), "read-20200101-000000-001.dat");
    EXPECT_EQ(fileBytes(path("Backups/" + backups.last())), radioContent);

    ASSERT_EQ(cli({"write", path("sent.dat"), "--port", sim->devicePath(), "--backup"}).exitCode,
              0);
    backups = QDir(path("Backups")).entryList({"before-write-*.dat"}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(fileBytes(path("Backups/" + backups.first())), radioContent);
    sim->stop();
    EXPECT_EQ(writtenPart("radio"), sentPart());
}

} // namespace
