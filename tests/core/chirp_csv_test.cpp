/*
 * Checks the channel-list CSV export and import against the catalogue loaded from the source data
 * directory and against a model of CHIRP's reader. The helpers load that catalogue once and build
 * 16-channel programmings that cover a model's band and the QT/DQT list. They also decode an image
 * from a fresh start and render issues in English for failure messages. The round-trip test takes
 * each programming through encode, decode, export, the reader model, import and encode again, and
 * requires the same image. The other tests fix the exact CSV text, how each tone mode maps and
 * which rows are reported, the line numbers around comment lines, choosing a model by band and
 * refusing text that is not a channel list.
 */
#include "chirp_reader_rules.h"
#include "config/catalogue_loader.h"
#include "core/chirp_csv.h"
#include "core/image_decoder.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace norvel {
namespace {

using IssueKind = CsvIssue::Kind;

Catalogue shippedCatalogue() {
    return loadCatalogue(SettingsFiles(QDir(NORVEL_SOURCE_DATA_DIR).filePath("Setting")));
}

const Catalogue& catalogue() {
    // A function-local static is built on the first call only, so every test shares one catalogue
    // and the files are read once per run.
    static const Catalogue shipped = shippedCatalogue();
    return shipped;
}

// Used both to prefill the start settings and as SoftDisplay's defaults, so decoding starts from
// the same values the import bases use.
constexpr FunctionSettings kDefaults{3, 2, 6, 1, 0, 1};
// Index into catalogue().models; the model-choice test expects an automatic choice to land on it.
constexpr int kUhfModel = 1; // NV-16U1, 400-470 MHz

// 16 channels within the model's band, on its raster, positions `first` upwards in turn for
// decode and encode; every fourth channel receive-only, others simplex or with an offset.
Programming coveringProgramming(int model, int first) {
    const RadioModel& radio = catalogue().models[std::size_t(model)];
    Programming programming;
    programming.model = model;
    programming.settings = {2, 4, 7, 0, 1, first % 2};
    for (int c = 0; c < kChannelCount; ++c) {
        ChannelRow& row = programming.channels[c];
        // Models with the 446 band cycle through eight 12.5 kHz steps from 446.00625; others
        // spread over the band from lowEdge, e.g. channel 15 sits at lowEdge + 0.0125 × 556 =
        // lowEdge + 6.95 MHz.
        const double receive = radio.has446Band() ? 446.00625 + 0.0125 * (c % 8)
                                                  : radio.lowEdge + 0.0125 * (37 * c + 1);
        row[ReceFre] = receive;
        // Every fourth channel is receive-only, the next is simplex and the other two get an
        // offset: +5 MHz, or -12.5 kHz on 446 models or where +5 MHz would pass the band's top
        // edge.
        row[TransFre] = c % 4 == 0                                           ? kNotSet
                        : c % 4 == 1                                         ? receive
                        : radio.has446Band() || receive + 5 > radio.highEdge ? receive - 0.0125
                                                                             : receive + 5;
        // Decode takes the even steps from `first` and encode the odd ones between them, wrapped
        // past kQtDqtLast, so one programming uses 32 consecutive positions; channel 15 reuses its
        // decode position to cover equal codes.
        row[ReceQT] = (first + 2 * c) % (kQtDqtLast + 1);
        row[TransQT] = row[TransFre] == kNotSet ? kNotSet
                       : c == 15                ? row[ReceQT]
                                                : (first + 2 * c + 1) % (kQtDqtLast + 1);
        // ForbidTrans alternates each channel and Shift every two, so each run of four channels
        // holds all four combinations.
        row[ForbidTrans] = c % 2;
        row[Shift] = c / 2 % 2;
    }
    return programming;
}

// The start is model 0 with default settings, so any other model and any other settings in the
// decoded result have to come from the image itself.
DecodeResult decodeAtStart(const RadioImage& image) {
    DecodeInput start;
    start.programming.model = 0;
    DefaultParameter(start.programming.settings, kDefaults);
    return SoftDisplay(image, start, catalogue(), kDefaults, GridTexts{});
}

std::string english(const TextWithValues& text) {
    return textIn(text, kEnglish);
}

std::string describe(const std::vector<CsvIssue>& issues) {
    std::string text;
    for (const CsvIssue& issue : issues) {
        text += std::to_string(issue.line) + ": " + english(issue.reason) + "\n";
    }
    return text;
}

// Gives an empty string when there is no error, so it can be streamed after any assertion.
std::string errorOf(const CsvImport& imported) {
    return imported.error ? english(*imported.error) : std::string();
}

// The model of CHIRP's reader that the export is checked against refuses what CHIRP refuses,
// among them the empty Power that made it refuse every row Norvel once wrote.
TEST(ChirpReaderRules, TakeWhatChirpTakes) {
    // Each value is checked against the reader model's column rule, e.g. "Off" fails because
    // Duplex is case-sensitive, "089" because 8 is not an octal digit and "446.0062500" because it
    // has seven decimals.
    const struct {
        const char* column;
        const char* value;
        bool taken;
    } cases[] = {
        {"Power", "", false},
        {"Power", "5.0W", true},
        {"Power", "50", true},
        {"Power", "High", false},
        {"rToneFreq", "", false},
        {"rToneFreq", "254.1", true},
        {"cToneFreq", "300.0", false},
        {"DtcsCode", "023", true},
        {"DtcsCode", "", false},
        {"RxDtcsCode", "089", false},
        {"Duplex", "off", true},
        {"Duplex", "Off", false},
        {"Tone", "TSQL-R", true},
        {"CrossMode", "", false},
        {"Mode", "NFM", true},
        {"Mode", "", false},
        {"Skip", "", true},
        {"TStep", "6.25", true},
        {"TStep", "", false},
        {"Frequency", "446.00625", true},
        {"Frequency", "446.0062500", false},
        {"Offset", "", true},
        {"Name", "", true},
        {"URCALL", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(testing::chirpTakes(c.column, c.value), c.taken) << c.column << " " << c.value;
    }
    const std::string header = "Location,Frequency,Power\r\n";
    EXPECT_EQ(testing::loadLikeChirp(header + "1,446.00625,\r\n2,446.01875,\r\n").errors,
              (std::vector<std::string>{"line 2: [Power] ''", "line 3: [Power] ''",
                                        "No channels found"}));
    // The comment line before the header is passed over and the one row with a power loads.
    EXPECT_EQ(testing::loadLikeChirp("# note\r\n" + header + "1,446.00625,5.0W\r\n").channels, 1);
}

// A data file's programming through CSV and back, with the file's own model and settings;
// on the way, CHIRP's reader loads every row.
TEST(ChirpCsvRoundTrip, GivesTheSameImageForEveryModelAndQtDqtPosition) {
    for (int model = 0; model < int(catalogue().models.size()); ++model) {
        // Each programming uses 2 × kChannelCount positions, so this step covers the whole QT/DQT
        // list for every model.
        for (int first = 0; first <= kQtDqtLast; first += 2 * kChannelCount) {
            const auto image = SetConvert(coveringProgramming(model, first), catalogue()).image;
            ASSERT_TRUE(image);
            const DecodeResult decoded = decodeAtStart(*image);
            ASSERT_TRUE(decoded.complete());
            const ChirpExport exported = exportChirpCsv(decoded.programming, catalogue());
            // The export must raise no warnings, and the reader model must load all 16 rows
            // without an error.
            EXPECT_TRUE(exported.warnings.empty());
            const testing::ChirpLoad chirp = testing::loadLikeChirp(exported.csv);
            EXPECT_EQ(chirp.errors, std::vector<std::string>{});
            EXPECT_EQ(chirp.channels, kChannelCount);
            const CsvImport imported =
                importChirpCsv(exported.csv, catalogue(), {decoded.programming, false});
            ASSERT_TRUE(imported.programming) << errorOf(imported);
            EXPECT_TRUE(imported.issues.empty()) << describe(imported.issues);
            EXPECT_EQ(imported.channels, kChannelCount);
            // Compares the optional images, so an import that encodes to nothing also fails here.
            EXPECT_EQ(SetConvert(*imported.programming, catalogue()).image, image)
                << "model " << model << ", positions from " << first;
        }
    }
}

// Channel 1 is simplex-offset with equal codes (TSQL at 100.0) and busy lockout; channel 3 is
// receive-only with a decode-only DTCS code and beat shift; the empty channel 2 writes no row, so
// Locations jump from 1 to 3.
TEST(ChirpCsvExport, WritesChirpsColumnsButPowerAndTheSimplestToneMode) {
    Programming programming;
    programming.model = kUhfModel;
    programming.settings.wideNarrow = 1;
    programming.channels[0] = {446.00625, 451.00625, 13, 13, 1, 0, -1, -1};
    programming.channels[2] = {450.5, -1, 123, -1, 0, 1, -1, -1};
    const ChirpExport exported = exportChirpCsv(programming, catalogue());
    EXPECT_EQ(exported.csv,
              "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
              "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,"
              "RPT2CALL,DVCODE\r\n"
              "1,,446.006250,+,5.000000,TSQL,100.0,100.0,023,NN,023,Tone->Tone,NFM,12.50,,"
              "Busy lockout,,,,\r\n"
              "3,,450.500000,off,0.000000,Cross,88.5,88.5,023,NR,023,->DTCS,NFM,12.50,,"
              "Beat shift,,,,\r\n");
}

// A file as CHIRP writes it for another radio: every tone mode, and rows the radio cannot
// hold. Row 12 has a line break in its name, so later rows start a line further down.
constexpr char kChirpFile[] =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
    "1,Plain,440.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "2,Tone,442.325000,+,5.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "3,TSQL,444.925000,+,5.000000,TSQL,88.5,136.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "4,DTCS,455.125000,,0.000000,DTCS,88.5,88.5,306,NR,023,Tone->Tone,NFM,5.00,S,5.0W,,,,,\r\n"
    "5,T-T,450.000000,-,5.000000,Cross,67.0,69.3,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "6,T-D,450.012500,,0.000000,Cross,71.9,88.5,023,NN,025,Tone->DTCS,NFM,5.00,,5.0W,,,,,\r\n"
    "7,D-T,450.025000,,0.000000,Cross,88.5,74.4,026,RN,023,DTCS->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "8,D-D,450.037500,,0.000000,Cross,88.5,88.5,031,NR,032,DTCS->DTCS,NFM,5.00,,5.0W,,,,,\r\n"
    "9,-T,450.050000,,0.000000,Cross,88.5,77.0,023,NN,023,->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "10,-D,450.062500,,0.000000,Cross,88.5,88.5,023,NN,036,->DTCS,NFM,5.00,,5.0W,,,,,\r\n"
    "11,D-,450.075000,,0.000000,Cross,88.5,88.5,043,RN,023,DTCS->,NFM,5.00,,5.0W,,,,,\r\n"
    "12,\"Air,\nband\",480.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,"
    "\r\n"
    "13,Odd,451.000000,,0.000000,Tone,69.4,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "14,Rev,452.000000,,0.000000,TSQL-R,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "15,AM,452.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,5.0W,,,,,\r\n"
    "16,RX,453.000000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,"
    "Busy lockout; Beat shift,,,,\r\n"
    "17,Step,454.006000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "18,Split,455.500000,split,465.500000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "19,Low,456.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,1.0W,,,,,\r\n"
    "20,16th,457.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "21,17th,458.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n";

TEST(ChirpCsvImport, MapsEveryToneModeAndReportsWhatTheRadioCannotHold) {
    Programming base;
    base.model = kUhfModel;
    DefaultParameter(base.settings, kDefaults);
    base.settings.wideNarrow = 0;
    // The base sets wideNarrow to 0 on purpose, so the 1 expected afterwards can only come from
    // the file's first row.
    const CsvImport imported = importChirpCsv(kChirpFile, catalogue(), {base, false});
    ASSERT_TRUE(imported.programming) << errorOf(imported);
    const Programming& programming = *imported.programming;

    // Rows 12, 13, 14, 15 and 21 of the file are left out; row 16 becomes the twelfth channel, and
    // rows 17 to 20 fill channels 13 to 16.
    const ChannelTable expected = {{
        {440.0, 440.0, 0, 0, 0, 0, -1, -1},
        {442.325, 447.325, 0, 13, 0, 0, -1, -1},   // Tone 100.0
        {444.925, 449.925, 22, 22, 0, 0, -1, -1},  // TSQL 136.5
        {455.125, 455.125, 174, 91, 0, 0, -1, -1}, // DTCS 306, N out and R in
        {450.0, 445.0, 2, 1, 0, 0, -1, -1},        // 67.0 out, 69.3 in
        {450.0125, 450.0125, 41, 3, 0, 0, -1, -1}, // 71.9 out, D025N in
        {450.025, 450.025, 4, 125, 0, 0, -1, -1},  // D026I out, 74.4 in
        {450.0375, 450.0375, 127, 43, 0, 0, -1, -1},
        {450.05, 450.05, 5, 0, 0, 0, -1, -1},
        {450.0625, 450.0625, 45, 0, 0, 0, -1, -1},
        {450.075, 450.075, 0, 129, 0, 0, -1, -1},
        {453.0, -1, 0, -1, 1, 1, -1, -1}, // receive-only
        {454.0, 454.0, 0, 0, 0, 0, -1, -1},
        {455.5, 465.5, 0, 0, 0, 0, -1, -1},
        {456.0, 456.0, 0, 0, 0, 0, -1, -1},
        {457.0, 457.0, 0, 0, 0, 0, -1, -1},
    }};
    // Frequencies are doubles, so fields are compared within 1e-9 rather than exactly.
    for (int c = 0; c < kChannelCount; ++c) {
        for (int f = 0; f < kFieldCount; ++f) {
            EXPECT_NEAR(programming.channels[c][f], expected[c][f], 1e-9)
                << "channel " << c + 1 << " field " << f;
        }
    }
    EXPECT_EQ(imported.channels, kChannelCount);
    EXPECT_EQ(programming.settings.wideNarrow, 1); // NFM, as the first row

    const struct {
        IssueKind kind;
        int line;
        const char* reason;
    } issues[] = {
        {IssueKind::Note, 0, "rows take channels 1 to 16 in file order"},
        {IssueKind::Skipped, 13, "receive frequency 480 MHz is outside the band 400-470MHz"},
        {IssueKind::Skipped, 15, "encode 69.4 Hz is not in the QT/DQT list"},
        {IssueKind::Skipped, 16, "TSQL-R (reverse squelch) cannot be held"},
        {IssueKind::Skipped, 17, "mode AM cannot be held"},
        {IssueKind::Changed, 19, "off the channel raster: snapped to 454.00000"},
        {IssueKind::Changed, 20, "Mode FM differs from NFM of the first channel"},
        {IssueKind::Skipped, 23, "no channel left: the radio has 16"},
        {IssueKind::Note, 0, "Name, Skip, Power not kept"},
    };
    ASSERT_EQ(imported.issues.size(), std::size(issues)) << describe(imported.issues);
    for (std::size_t i = 0; i < std::size(issues); ++i) {
        const CsvIssue& issue = imported.issues[i];
        const std::string reason = english(issue.reason);
        EXPECT_EQ(issue.kind, issues[i].kind) << reason;
        EXPECT_EQ(issue.line, issues[i].line) << reason;
        // Only a fragment of each reason has to appear, so wording around the numbers may change.
        EXPECT_NE(reason.find(issues[i].reason), std::string::npos) << reason;
    }
}

// CHIRP keeps comment lines before the header and between rows, and a spreadsheet may put
// a byte-order mark first: only the line numbers of the report move, to the file's own.
TEST(ChirpCsvImport, ReadsCommentLinesAndAByteOrderMarkAndReportsTheFilesLines) {
    const std::string plain = kChirpFile;
    // A byte-order mark and two comment lines, one of them quoted, go before the header, and one
    // more comment line goes before row 1, so rows up to 12 move down 3 lines.
    std::string commented = "\xEF\xBB\xBF# Saved by CHIRP\r\n\"# club list, 2024\"\r\n" + plain;
    commented.insert(commented.find("1,Plain"), "# 5\" whip\r\n");
    // A blank line and a comment line before row 13 move that row and every later one down 2 more
    // lines, 5 in all.
    commented.insert(commented.find("13,Odd"), "\r\n# the odd ones\r\n");
    // Counts the newlines before row 13 in the plain file, 14, which is the last line of row 12's
    // two-line name.
    const int firstOdd = int(std::count(plain.begin(), plain.begin() + plain.find("13,Odd"), '\n'));

    Programming base;
    base.model = kUhfModel;
    DefaultParameter(base.settings, kDefaults);
    const CsvImport expected = importChirpCsv(plain, catalogue(), {base, false});
    ASSERT_TRUE(expected.programming) << errorOf(expected);
    const CsvImport imported = importChirpCsv(commented, catalogue(), {base, false});
    ASSERT_TRUE(imported.programming) << errorOf(imported);
    EXPECT_EQ(imported.programming->channels, expected.programming->channels);
    EXPECT_EQ(imported.programming->settings, expected.programming->settings);
    ASSERT_EQ(imported.issues.size(), expected.issues.size()) << describe(imported.issues);
    for (std::size_t i = 0; i < imported.issues.size(); ++i) {
        const CsvIssue& was = expected.issues[i];
        const int shift = was.line == 0 ? 0 : was.line <= firstOdd ? 3 : 5;
        EXPECT_EQ(imported.issues[i].line, was.line + shift) << english(was.reason);
        EXPECT_EQ(imported.issues[i].reason, was.reason);
        EXPECT_EQ(imported.issues[i].location, was.location);
    }
}

TEST(ChirpCsvImport, TakesTheModelWhoseBandHoldsMostRows) {
    // Only 460 and 465 MHz fall in the chosen model's band, so 2 of the 3 rows become channels and
    // the choice is reported first.
    const char csv[] = "Location,Frequency\n1,150.0\n2,460.0\n3,465.0\n";
    const CsvImport imported = importChirpCsv(csv, catalogue(), {{}, true});
    ASSERT_TRUE(imported.programming) << errorOf(imported);
    EXPECT_EQ(imported.programming->model, kUhfModel);
    EXPECT_EQ(imported.channels, 2);
    ASSERT_FALSE(imported.issues.empty());
    EXPECT_EQ(english(imported.issues.front().reason),
              "model NV-16U1 (400-470MHz) chosen: its band holds 2 of 3 rows");
}

TEST(ChirpCsvImport, RefusesTextWithoutChirpsColumns) {
    // Empty text, blank lines, a header without the expected columns and binary bytes must all
    // fail with the same error and no programming.
    for (const char* text : {"", "\n\n", "Name,Freq\n1,446\n", "\x89PNG\r\n\x1a\n"}) {
        const CsvImport imported = importChirpCsv(text, catalogue(), {{}, true});
        EXPECT_FALSE(imported.programming) << text;
        EXPECT_NE(errorOf(imported).find("not a channel list"), std::string::npos);
    }
}

} // namespace
} // namespace norvel
