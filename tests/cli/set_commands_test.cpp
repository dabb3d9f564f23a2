#include "cli_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvel::testing::CliRun;
using norvel::testing::shippedSettings;

namespace {

constexpr int kNv446 = 3;
constexpr int kExitFindings = 14;

QJsonArray simplex(double mhz) {
    return {mhz, mhz, 0, 0, 0, 0, -1, -1};
}

// The CLI's program folder is a temporary one, so the user's own sets are the test's.
class CliSets : public testing::Test {
  protected:
    QString path(const QString& name) const { return home_.filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        QDir(home_.path()).mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    CliRun run(const QStringList& args) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NORVEL_HOME"), home_.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(NORVEL_CLI_PATH), args,
                      QIODevice::ReadWrite | QIODevice::Text);
        process.waitForFinished(30000);
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    // A data file of the NV-446 with `channels`, bandwidth and time-out as given.
    QString dataFile(const QJsonArray& channels, int wideNarrow = 1, int timeOut = 6) {
        QJsonArray all = channels;
        while (all.size() < 16)
            all.append(QJsonArray{-1, -1, -1, -1, -1, -1, -1, -1});
        const QJsonObject table{
            {"Model", kNv446}, {"MoniKey", 1},  {"TimeOut", timeOut},       {"Sql", 5},
            {"BatSave", 0},    {"ToneHint", 0}, {"WideNarrow", wideNarrow}, {"Channels", all}};
        writeFile("table.json", QJsonDocument(table).toJson());
        const CliRun encoded = run({"encode", path("table.json"), "-o", path("radio.dat"),
                                    "--settings", shippedSettings()});
        EXPECT_EQ(encoded.exitCode, 0) << encoded.err.toStdString();
        return path("radio.dat");
    }

    // The shipped settings with the 16-channel PMR446 plan switched on.
    QString settingsWith16Channels() {
        QDir(home_.path()).mkpath("Setting16");
        for (const QString name : {"Config_Ravel.ini", "QTDQT_Ravel.ini"})
            QFile::copy(QDir(shippedSettings()).filePath(name), path("Setting16/" + name));
        QFile config(path("Setting16/Config_Ravel.ini"));
        config.open(QIODevice::Append);
        config.write("\r\n[Setting]\r\nPMR446Channels16=True\r\n");
        return path("Setting16");
    }

    QTemporaryDir home_;
};

TEST_F(CliSets, SetsListsEachSetWithItsRulesAndNamesADamagedFile) {
    writeFile("MyChannelSets/Club.csv", "Location,Frequency\n1,446.00625\n");
    writeFile("MyChannelSets/Club.rules",
              "name = Club\nregion = Here\ntransmit = often\nlicence = free\nlicence.source = x\n");
    writeFile("MyChannelSets/Farm.csv", "Location,Frequency\n1,450.5\n");
    writeFile("MyChannelSets/Farm.rules",
              "name = Farm\nregion = Here\nregion.source = me\ntransmit = allowed\n"
              "transmit.source = me\nlicence = needed\nlicence.source = the permit\n");
    const CliRun listed = run({"sets"});
    EXPECT_EQ(listed.exitCode, 1);
    const QString out = QString::fromUtf8(listed.out);
    EXPECT_TRUE(out.contains("PMR446  PMR446 / PMR446（欧洲免执照对讲） - 16 channels, shipped:"))
        << out.toStdString();
    EXPECT_TRUE(out.contains("  time limit: 180 s  [ECC/DEC/(15)05"));
    EXPECT_TRUE(out.contains("  power limit: 1-7, 15-22: 2 W; 8-14: 0.5 W  [47 CFR 95.567"));
    EXPECT_TRUE(out.contains("Farm  Farm - 1 channel, the user's own:"));
    EXPECT_TRUE(out.contains("  licence: needed  [the permit]"));
    EXPECT_TRUE(listed.err.contains("Club.rules, line 2: rule \"region\" does not cite its "
                                    "source (region.source)"))
        << listed.err.toStdString();
}

TEST_F(CliSets, InsertSetPutsPmr446IntoTheNv446AsThePlanAllows) {
    const QString file = dataFile({});
    const CliRun eight = run(
        {"insert-set", "pmr446", file, "-o", path("eight.dat"), "--settings", shippedSettings()});
    EXPECT_EQ(eight.exitCode, 0) << eight.err.toStdString();
    EXPECT_TRUE(eight.err.contains("refused: channel 9 (PMR 9) of PMR446: RX Freq. 446.10625 is "
                                   "outside the band 446.00625-446.09375MHz of NV-446"))
        << eight.err.toStdString();
    EXPECT_TRUE(eight.err.contains("8 channels of PMR446 put into channels 1,2,3,4,5,6,7,8; 8 "
                                   "refused"));

    const CliRun sixteen =
        run({"insert-set", "PMR446", file, "--settings", settingsWith16Channels()});
    EXPECT_EQ(sixteen.exitCode, 0) << sixteen.err.toStdString();
    EXPECT_TRUE(sixteen.err.contains("16 channels of PMR446 put into channels "
                                     "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16; 0 refused"));
    const CliRun shown = run({"show", file, "--settings", shippedSettings()});
    EXPECT_TRUE(shown.out.contains("446.19375")) << shown.out.toStdString();

    const CliRun none = run(
        {"insert-set", "US-NOAA-Weather", file, "--empty-only", "--settings", shippedSettings()});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains("refused: channel 1 (WX 1) of US-NOAA-Weather: RX Freq. 162.55 "
                                  "is outside the band"));
}

TEST_F(CliSets, InsertSetRefusesWhatItCannotDo) {
    const QString file = dataFile({});
    for (const QStringList& args :
         {QStringList{"insert-set", "Nothing", file},
          QStringList{"insert-set", "PMR446", file, "--channels", "1-20"},
          QStringList{"insert-set", "PMR446", file, "--from", "17"},
          QStringList{"insert-set", "PMR446", file, "--from", "2", "--empty-only"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(run(args + QStringList{"--settings", shippedSettings()}).exitCode, 2);
    }
}

TEST_F(CliSets, CheckHasAnExitCodeOfItsOwnWhenItFindsMoreThanNotes) {
    const QString findings =
        dataFile({simplex(446.00625), simplex(446.01875), simplex(446.00625)}, 0, 10);
    const CliRun three = run({"check", findings, "--settings", shippedSettings()});
    EXPECT_EQ(three.exitCode, kExitFindings) << three.err.toStdString();
    EXPECT_EQ(three.out,
              "Duplicate: Channel 3 receives on 446.00625 MHz without decode, as channel 1 does.\n"
              "Bandwidth, PMR446: The radio is set to wide bandwidth, but PMR446 needs narrow "
              "bandwidth on channels 1–3 (ECC/DEC/(15)05: analogue PMR446 on 12.5 kHz channels "
              "(ETSI EN 300 296)).\n"
              "Time-out, PMR446: The time-out timer is 300 s, but PMR446 allows at most 180 s of "
              "transmission on channels 1–3 (ECC/DEC/(15)05 with ETSI EN 300 296: a transmission "
              "lasts 180 s at most).\n"
              "3 findings\n");

    QJsonArray oneChannel; // a braced list of one array would be that array itself
    oneChannel.append(simplex(446.00625));
    const CliRun clean = run({"check", dataFile(oneChannel), "--settings", shippedSettings()});
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_EQ(clean.out, "0 findings\n");

    const CliRun missing = run({"check", path("none.dat"), "--settings", shippedSettings()});
    EXPECT_EQ(missing.exitCode, 1);
}

TEST_F(CliSets, WriteWithCheckRefusesOnFindingsUnlessForced) {
    const QString file = dataFile({simplex(446.00625), simplex(446.00625)});
    const QStringList write = {"write",   file,         "--port",         path("no-such-port"),
                               "--check", "--settings", shippedSettings()};
    const CliRun refused = run(write);
    EXPECT_EQ(refused.exitCode, kExitFindings);
    EXPECT_TRUE(refused.out.startsWith("Duplicate: Channel 2"));
    EXPECT_TRUE(refused.err.contains("nothing is written"));

    const CliRun forced = run(write + QStringList{"--force"});
    EXPECT_NE(forced.exitCode, kExitFindings);
    EXPECT_TRUE(forced.err.contains("written all the same")) << forced.err.toStdString();
}

} // namespace
