#include "cli_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvel::testing::CliRun;
using norvel::testing::runCli;
using norvel::testing::shippedSettings;

namespace {

QJsonArray emptyChannel() {
    return {-1, -1, -1, -1, -1, -1, -1, -1};
}

QJsonObject table(int model, QJsonArray channels) {
    while (channels.size() < 16) {
        channels.append(emptyChannel());
    }
    return {{"Model", model}, {"MoniKey", 1},  {"TimeOut", 10},   {"Sql", 0},
            {"BatSave", 0},   {"ToneHint", 1}, {"WideNarrow", 0}, {"Channels", channels}};
}

class CliFiles : public testing::Test {
  protected:
    QString path(const QString& name) const { return dir_.filePath(name); }

    QString writeJson(const QJsonObject& object) const {
        return writeText("table.json", QJsonDocument(object).toJson());
    }

    QString writeText(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    QByteArray bytesOf(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    CliRun encode(const QString& json, const QString& settings = shippedSettings()) const {
        return runCli({"encode", json, "-o", path("out.dat"), "--settings", settings});
    }

    // Decoded JSON of out.dat.
    QJsonObject decode(const QStringList& extra = {}) const {
        const CliRun run =
            runCli(QStringList{"decode", path("out.dat"), "--settings", shippedSettings()} + extra);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object();
    }

    QTemporaryDir dir_;
};

TEST_F(CliFiles, EncodeDecodeRoundTripsAVariedTable) {
    const QJsonObject input = table(2, {QJsonArray{450.0125, 460.5, 1, 40, 1, 0, -1, -1},
                                        QJsonArray{455, -1, 0, -1, 0, 1, -1, -1}, emptyChannel(),
                                        QJsonArray{469.9875, 451.00625, 204, 123, 1, 1, -1, -1},
                                        QJsonArray{462.3, 462.3, 39, 0, 0, 0, -1, -1}});
    ASSERT_EQ(encode(writeJson(input)).exitCode, 0);
    EXPECT_EQ(QFileInfo(path("out.dat")).size(), 1074);

    const QJsonObject output = decode();
    EXPECT_EQ(output["Complete"], true);
    for (const char* key :
         {"Model", "MoniKey", "TimeOut", "Sql", "BatSave", "ToneHint", "WideNarrow", "Channels"}) {
        EXPECT_EQ(output[key], input[key]) << key;
    }
    const QJsonArray grid = output["Grid"].toArray();
    EXPECT_EQ(grid[0].toArray(),
              (QJsonArray{"450.01250", "460.50000", "67.0", "D023N", "Yes", "No", "", ""}));
    EXPECT_EQ(grid[1].toArray(), (QJsonArray{"455.00000", "", "None", "", "No", "Yes", "", ""}));

    // Decode's output is itself a table: it encodes to the same bytes.
    const QByteArray first = bytesOf("out.dat");
    QFile::remove(path("out.dat"));
    ASSERT_EQ(encode(writeJson(output)).exitCode, 0);
    EXPECT_EQ(bytesOf("out.dat"), first);
}

TEST_F(CliFiles, EveryQtDqtPositionOfTheShippedListSurvives) {
    for (int first = 1; first <= 204; first += 32) {
        QJsonArray channels;
        for (int c = 0; c < 16; ++c) {
            const int receive = std::min(first + 2 * c, 204);
            const int transmit = std::min(first + 2 * c + 1, 204);
            channels.append(QJsonArray{440, 441, receive, transmit, 0, 0, -1, -1});
        }
        const QJsonObject input = table(1, channels);
        ASSERT_EQ(encode(writeJson(input)).exitCode, 0);
        EXPECT_EQ(decode()["Channels"], input["Channels"]) << "positions from " << first;
    }
}

TEST_F(CliFiles, DecodeStartsFromTheChosenModelAndSelectsTheFilesModel) {
    ASSERT_EQ(
        encode(writeJson(table(3, {QJsonArray{446.00625, -1, 0, -1, 0, 0, -1, -1}}))).exitCode, 0);
    EXPECT_EQ(decode({"--model", "1"})["Model"], 3);
}

TEST_F(CliFiles, FailuresLeaveNoOutputFile) {
    QJsonObject unknownMember = table(0, {});
    unknownMember.insert("Modle", 1);
    QJsonObject badPosition = table(0, {QJsonArray{440, 441, 205, 0, 0, 0, -1, -1}});
    QJsonObject fraction = table(0, {QJsonArray{440, 441, 1.5, 0, 0, 0, -1, -1}});
    QJsonObject outOfBand = table(0, {QJsonArray{1200, 441, 1, 0, 0, 0, -1, -1}});
    QJsonObject shortRows = table(0, {});
    shortRows["Channels"] = QJsonArray{emptyChannel()};
    QJsonObject badSetting = table(0, {});
    badSetting["TimeOut"] = 11;
    QJsonObject noModel = table(-1, {});

    const struct {
        const char* name;
        QString json;
    } cases[] = {
        {"not JSON", writeText("broken.json", "{\"Model\": 0")},
        {"missing file", path("none.json")},
        {"unknown member", writeJson(unknownMember)},
        {"position beyond the list", writeJson(badPosition)},
        {"position not whole", writeJson(fraction)},
        {"frequency out of range", writeJson(outOfBand)},
        {"one channel only", writeJson(shortRows)},
        {"setting beyond its list", writeJson(badSetting)},
        {"no model", writeJson(noModel)},
    };
    for (const auto& c : cases) {
        const CliRun run = encode(c.json);
        EXPECT_NE(run.exitCode, 0) << c.name;
        EXPECT_TRUE(run.err.startsWith("norvel-cli: ")) << c.name;
        EXPECT_FALSE(QFile::exists(path("out.dat"))) << c.name;
    }
}

TEST_F(CliFiles, ModelThatCannotBeEncodedIsNamedWithTheReason) {
    QDir(dir_.path()).mkdir("Setting");
    writeText("Setting/Config_Ravel.ini",
              "[Model]\r\nModCnt=1\r\n0=NV-X\r\n1=400\r\n2=470\r\n3=300\r\n");
    const CliRun run = encode(writeJson(table(0, {})), path("Setting"));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("NV-X")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("\"300\"")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("out.dat")));
}

TEST_F(CliFiles, DecodeReportsAnImageItCouldOnlyPartlyDecode) {
    ASSERT_EQ(encode(writeJson(table(0, {QJsonArray{440, 441, 1, 1, 0, 0, -1, -1}}))).exitCode, 0);
    QByteArray image = bytesOf("out.dat");
    image[1011] = 10; // squelch beyond its list
    writeText("out.dat", image);
    const CliRun run = runCli({"decode", path("out.dat"), "--settings", shippedSettings()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("squelch")) << run.err.toStdString();
    const QJsonObject output = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(output["Complete"], false);
    EXPECT_EQ(output["Channels"].toArray()[0].toArray()[0], -1);
}

TEST_F(CliFiles, ShowPrintsTheGridInEitherLanguage) {
    ASSERT_EQ(
        encode(writeJson(table(2, {QJsonArray{450.0125, 460.5, 1, 40, 1, 0, -1, -1}}))).exitCode,
        0);
    const CliRun english = runCli({"show", path("out.dat"), "--settings", shippedSettings()});
    ASSERT_EQ(english.exitCode, 0) << english.err.toStdString();
    const QString en = QString::fromUtf8(english.out);
    EXPECT_TRUE(en.contains("NV-16U2")) << en.toStdString();
    EXPECT_TRUE(en.contains("450-470MHz"));
    EXPECT_TRUE(en.contains("    RX Freq.   TX Freq.   QT/DQT Dec.  QT/DQT Enc.  BCL\n"));
    EXPECT_TRUE(en.contains(" 1  450.01250  460.50000  67.0         D023N        Yes\n"));
    EXPECT_TRUE(en.contains("Monitor Momentary"));

    const CliRun chinese =
        runCli({"show", path("out.dat"), "--settings", shippedSettings(), "--lang", "zh"});
    const QString zh = QString::fromUtf8(chinese.out);
    EXPECT_TRUE(
        zh.contains(QStringLiteral("接收频率   发射频率   QT/DQT解码  QT/DQT编码  遇忙禁发")))
        << zh.toStdString();
    EXPECT_TRUE(zh.contains(QStringLiteral("瞬时监听")));
}

class CliCsv : public CliFiles {
  protected:
    CliRun importCsv(const QString& csv, const QStringList& extra = {}) const {
        return runCli(
            QStringList{"import", csv, "-o", path("in.dat"), "--settings", shippedSettings()} +
            extra);
    }
};

TEST_F(CliCsv, ExportThenImportOnTheFileGivesTheSameBytes) {
    const QJsonObject input = table(3, {QJsonArray{446.00625, 446.09375, 5, 39, 1, 0, -1, -1},
                                        QJsonArray{446.05625, -1, 45, -1, 0, 1, -1, -1}});
    ASSERT_EQ(encode(writeJson(input)).exitCode, 0);
    const CliRun exported = runCli(
        {"export", path("out.dat"), "-o", path("channels.csv"), "--settings", shippedSettings()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_TRUE(bytesOf("channels.csv").startsWith("Location,Name,Frequency,Duplex,Offset,Tone,"));

    const CliRun imported =
        importCsv(path("channels.csv"), {"--base", path("out.dat"), "--strict"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(bytesOf("in.dat"), bytesOf("out.dat"));
    EXPECT_TRUE(imported.err.contains("2 channels imported for NV-446"))
        << imported.err.toStdString();
}

// As CHIRP saves it from a spreadsheet: a byte-order mark, and comment lines that count in
// the line numbers of the report.
TEST_F(CliCsv, ReportsRowsItCannotHoldAndStrictWritesNothing) {
    const QString csv = writeText("chirp.csv", "\xEF\xBB\xBF# Club channels\r\n"
                                               "Location,Name,Frequency,Duplex,Offset,Tone,"
                                               "rToneFreq\r\n"
                                               "1,Ok,450.5,,0,Tone,100.0\r\n"
                                               "# borrowed from the next town\r\n"
                                               "2,Odd,451.5,,0,Tone,69.4\r\n");
    const CliRun strict = importCsv(csv, {"--strict"});
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_TRUE(strict.err.contains("line 5 (Location 2): skipped: encode 69.4 Hz is not in the "
                                    "QT/DQT list"))
        << strict.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("in.dat")));

    const CliRun lenient = importCsv(csv, {"--model", "2"});
    EXPECT_EQ(lenient.exitCode, 0) << lenient.err.toStdString();
    EXPECT_TRUE(lenient.err.contains("1 channels imported for NV-16U2 (450-470MHz); 1 rows "
                                     "skipped, 0 changed"));
    EXPECT_EQ(QFileInfo(path("in.dat")).size(), 1074);
}

// Word for word as scripts and users know them, whatever language the window speaks: a row
// for each kind of reason, from the frequencies, the tones and the file as a whole.
TEST_F(CliCsv, TellsItsReasonsInEnglish) {
    const QString csv = writeText(
        "club.csv",
        "# Club channels\n"
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,Mode\n"
        "1,Ok,450.0125,,0,,88.5,88.5,023,NN,023,Tone->Tone,NFM\n"
        "1,Far,480,,0,,88.5,88.5,023,NN,023,Tone->Tone,NFM\n"
        "3,Odd,451.006,,0,,88.5,88.5,023,NN,023,Tone->Tone,NFM\n"
        "4,Rx,453.5,off,0,Cross,88.5,88.5,025,RN,023,DTCS->,NFM\n"
        "5,Dcs,455,,0,Cross,88.5,88.5,023,NR,024,->DTCS,NFM\n"
        "6,AM,456.5,,0,,88.5,88.5,023,NN,023,Tone->Tone,AM\n"
        "7,Wide,457,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM\n"
        "8,Bad,abc,,0,,88.5,88.5,023,NN,023,Tone->Tone,NFM\n"
        "9,Up,458,up,0,,88.5,88.5,023,NN,023,Tone->Tone,NFM\n"
        "10,Pol,459.5,,0,DTCS,88.5,88.5,023,NX,023,Tone->Tone,NFM\n"
        "11,Rev,460.5,,0,TSQL-R,88.5,88.5,023,NN,023,Tone->Tone,NFM\n");
    const CliRun run = importCsv(csv);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.toStdString(),
              "norvel-cli: note: model NV-16U1 (400-470MHz) chosen: its band holds 8 of 11 rows\n"
              "norvel-cli: note: Location values are not the channel numbers 1 to 16, so rows "
              "take channels 1 to 16 in file order\n"
              "norvel-cli: line 4 (Location 1): skipped: receive frequency 480 MHz is outside the "
              "band 400-470MHz of NV-16U1\n"
              "norvel-cli: line 5 (Location 3): changed: receive frequency 451.006 MHz is off the "
              "channel raster: snapped to 451.00000\n"
              "norvel-cli: line 6 (Location 4): note: encode DCS 025 inverted not kept: the "
              "channel does not transmit\n"
              "norvel-cli: line 7 (Location 5): skipped: decode DCS 024 inverted is not in the "
              "QT/DQT list\n"
              "norvel-cli: line 8 (Location 6): skipped: mode AM cannot be held: the radio has FM "
              "(wide) and NFM (narrow) only\n"
              "norvel-cli: line 9 (Location 7): changed: Mode FM differs from NFM of the first "
              "channel: the radio has one bandwidth for all channels\n"
              "norvel-cli: line 10 (Location 8): skipped: Frequency \"abc\" is not a frequency "
              "in MHz\n"
              "norvel-cli: line 11 (Location 9): skipped: Duplex \"up\" is not one of \"\", +, "
              "-, split, off\n"
              "norvel-cli: line 12 (Location 10): skipped: DtcsPolarity \"NX\" is not two "
              "letters N or R\n"
              "norvel-cli: line 13 (Location 11): skipped: tone mode TSQL-R (reverse squelch) "
              "cannot be held: the radio has no reverse squelch\n"
              "norvel-cli: note: Name not kept: the radio has no place for them\n"
              "norvel-cli: 4 channels imported for NV-16U1 (400-470MHz); 7 rows skipped, 2 "
              "changed\n");

    const QString notAList = writeText("names.csv", "Name,Freq\n1,446\n");
    EXPECT_EQ(importCsv(notAList).err.toStdString(),
              "norvel-cli: " + notAList.toStdString() +
                  ": no Location and Frequency columns in the first line that is not a comment: "
                  "not a channel list in CHIRP's CSV format\n");
}

TEST_F(CliCsv, RefusesWhatIsNoChannelList) {
    const struct {
        const char* name;
        QStringList args;
        int exitCode;
    } cases[] = {
        {"not CSV", {writeText("x.csv", "hello\nworld\n")}, 1},
        {"no row fits", {writeText("far.csv", "Location,Frequency\n1,30\n")}, 1},
        {"missing file", {path("none.csv")}, 1},
        {"model beyond the list",
         {writeText("ok.csv", "Location,Frequency\n1,450\n"), "--model", "9"},
         2},
    };
    for (const auto& c : cases) {
        const CliRun run = importCsv(c.args.first(), c.args.mid(1));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("in.dat"))) << c.name;
    }
}

} // namespace
