#include "core/channel_clipboard.h"
#include "sample_catalogue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace norvel {
namespace {

using Rows = std::vector<ChannelRow>;

const Catalogue kCatalogue = testing::sampleCatalogue();
const RadioModel& kModel450 = kCatalogue.models[0];
const RadioModel& kModel446 = kCatalogue.models[1];
const ChannelRow kEmpty = emptyChannelRow();

// In the sample list position 1 is 67.0 Hz, 3 is 76.0 Hz, 45 is D005N and 123 is D100I.
const Rows kRows = {
    {450.0125, 455.5, 0, 3, 1, 0, -1, -1},
    {462.5625, -1, 45, -1, 0, 0, -1, -1},
    kEmpty,
    {469.9875, 469.9875, 123, 1, 0, 0, -1, -1},
};

PasteContext context(int firstChannel = 0, int language = kEnglish,
                     const RadioModel& model = kModel450) {
    return {kCatalogue.qtdqt, model, firstChannel, language};
}

TEST(ChannelsAsText, GridColumnsAsTheGridShowsThemOneLinePerChannel) {
    EXPECT_EQ(channelsAsText(kRows, kCatalogue.qtdqt, kEnglish),
              "450.01250\t455.50000\tNone\t76.0\tYes\n"
              "462.56250\t\tD005N\t\tNo\n"
              "\t\t\t\t\n"
              "469.98750\t469.98750\tD100I\t67.0\tNo\n");
    EXPECT_EQ(channelsAsText({kRows[0]}, kCatalogue.qtdqt, kChinese),
              "450.01250\t455.50000\t无\t76.0\t是\n");
}

TEST(PasteFromText, CopiedTextPastesBackToTheSameChannelsInEitherLanguage) {
    const PasteResult empties =
        pasteFromText(channelsAsText({kEmpty, kEmpty}, kCatalogue.qtdqt, kEnglish), context());
    EXPECT_EQ(empties.rows, (Rows{kEmpty, kEmpty}));
    for (const int copied : {kChinese, kEnglish}) {
        for (const int pasted : {kChinese, kEnglish}) {
            const PasteResult result =
                pasteFromText(channelsAsText(kRows, kCatalogue.qtdqt, copied), context(2, pasted));
            ASSERT_TRUE(result.ok()) << pasteFailureMessage(result.failures, kEnglish);
            EXPECT_EQ(result.rows, kRows);
        }
    }
}

struct AcceptedCase {
    const char* text;
    Rows rows;
};

TEST(PasteFromText, TakesWhatASpreadsheetMakesOfTheColumns) {
    const AcceptedCase cases[] = {
        // headings in either language; a spreadsheet's number format and CRLF line ends
        {"RX Freq.\tTX Freq.\tQT/DQT Dec.\tQT/DQT Enc.\tBCL\r\n450.0125\t455.5\t67\tnone\tYES\r\n",
         {{450.0125, 455.5, 1, 0, 1, 0, -1, -1}}},
        {"接收频率\t发射频率\tQT/DQT解码\tQT/DQT编码\t遇忙禁发\n460\t\t无\t\t否\n",
         {{460, -1, 0, -1, 0, 0, -1, -1}}},
        // left-out columns take what the editor starts with; trailing blank lines end nothing
        {"451.25\n451.25\t451.25\n\n\n",
         {{451.25, -1, 0, -1, 0, 0, -1, -1}, {451.25, 451.25, 0, 0, 0, 0, -1, -1}}},
        // a blank row between rows is an empty channel; display texts in any case
        {"450\t450\td005n\tD100i\n\t\t\t\t\n 452.5 \t 452.5 \t 76.0 \t\t No \n",
         {{450, 450, 45, 123, 0, 0, -1, -1}, kEmpty, {452.5, 452.5, 3, 0, 0, 0, -1, -1}}},
        // quoted cells, as a spreadsheet copies them
        {"\"450.5\"\t\"450.5\"\n", {{450.5, 450.5, 0, 0, 0, 0, -1, -1}}},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.text);
        const PasteResult result = pasteFromText(c.text, context());
        ASSERT_TRUE(result.ok()) << pasteFailureMessage(result.failures, kEnglish);
        EXPECT_EQ(result.rows, c.rows);
    }
}

struct RefusedCase {
    const char* line;
    const char* reason;
};

TEST(PasteFromText, EachFailingRowSaysWhyAndNothingIsPasted) {
    const RefusedCase cases[] = {
        {"480\t455", "RX Freq. 480 is outside the band 450-470MHz of N-450"},
        {"450.006\t455", "RX Freq. 450.006 is off the 12.5 kHz channel raster (nearest: "
                         "450.00000)"},
        {"450\t455.00625", "TX Freq. 455.00625 is off the 12.5 kHz channel raster (nearest: "
                           "455.00000)"},
        {"450,5", "RX Freq. \"450,5\" is not a frequency"},
        {"450\t-455", "TX Freq. \"-455\" is not a frequency"},
        {"450\t450\tD999N", "QT/DQT Dec. \"D999N\" is not in the QT/DQT list"},
        {"450\t450\t\t88.5", "QT/DQT Enc. \"88.5\" is not in the QT/DQT list"},
        {"450\t450\t\t\tmaybe", "BCL \"maybe\" must be Yes or No"},
        {"450\t\t\t67.0", "a QT/DQT encode needs a transmit frequency"},
        {"\t450\tNone", "no receive frequency"},
        {"450\t450\tNone\tNone\tNo\tCh 1", "too many columns: the channel information has 5"},
        {"1200\t450.001", "RX Freq. 1200 is outside the band 450-470MHz of N-450; TX Freq. "
                          "450.001 is off the 12.5 kHz channel raster (nearest: 450.00000)"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text = "450\t450\n" + std::string(c.line) + "\n";
        const PasteResult result = pasteFromText(text, context(4));
        EXPECT_TRUE(result.rows.empty());
        ASSERT_EQ(result.failures.size(), 1u);
        EXPECT_EQ(result.failures[0].row, 2);
        EXPECT_EQ(result.failures[0].channel, 5);
        EXPECT_EQ(result.failures[0].reason, c.reason);
    }
}

TEST(PasteFromText, OneMessageListsEveryFailingRowInTheCurrentLanguage) {
    const char text[] = "RX Freq.\n450\n480\n446.00625\t\t\t\tmaybe\n";
    const PasteResult english = pasteFromText(text, context(0));
    EXPECT_EQ(pasteFailureMessage(english.failures, kEnglish),
              "Nothing was pasted: these rows cannot be taken, and no channel has changed:\n"
              "Row 3 (channel 2): RX Freq. 480 is outside the band 450-470MHz of N-450\n"
              "Row 4 (channel 3): RX Freq. 446.00625 is outside the band 450-470MHz of N-450; "
              "BCL \"maybe\" must be Yes or No");
    const PasteResult chinese = pasteFromText(text, context(0, kChinese));
    EXPECT_EQ(pasteFailureMessage(chinese.failures, kChinese),
              "以下各行无法粘贴，所有信道均未改变：\n"
              "第 3 行（信道 2）：接收频率 480 超出机型 N-450 的频段 450-470MHz\n"
              "第 4 行（信道 3）：接收频率 446.00625 超出机型 N-450 的频段 450-470MHz；"
              "遇忙禁发“maybe”应为“是”或“否”");
}

TEST(PasteFromText, The446BandHasItsOwnRangeAndOffsetRaster) {
    const auto paste = [](const char* text) {
        return pasteFromText(text, context(0, kEnglish, kModel446));
    };
    const PasteResult accepted = paste("446.00625\t446.09375\n");
    ASSERT_TRUE(accepted.ok()) << pasteFailureMessage(accepted.failures, kEnglish);
    EXPECT_EQ(accepted.rows, (Rows{{446.00625, 446.09375, 0, 0, 0, 0, -1, -1}}));
    EXPECT_EQ(paste("446.015\n").failures.at(0).reason,
              "RX Freq. 446.015 is off the 12.5 kHz channel raster (nearest: 446.01875)");
    EXPECT_EQ(paste("446.10625\n").failures.at(0).reason,
              "RX Freq. 446.10625 is outside the band 446.00625-446.09375MHz of N-446");
}

TEST(PasteFromText, WarningColourModeKeepsOutOfBandFrequenciesButNotOffRaster) {
    PasteContext keeping = context();
    keeping.keepOutOfBand = true;
    const PasteResult kept = pasteFromText("480\t475\n", keeping);
    ASSERT_TRUE(kept.ok()) << pasteFailureMessage(kept.failures, kEnglish);
    EXPECT_EQ(kept.rows, (Rows{{480, 475, 0, 0, 0, 0, -1, -1}}));
    EXPECT_FALSE(pasteFromText("480.001\n", keeping).ok());
    EXPECT_FALSE(pasteFromText("1200\n", keeping).ok());
}

TEST(PasteFromText, TheWholePasteFailsWhenThereIsNothingOrTooMuch) {
    const auto message = [](std::string_view text, int firstChannel) {
        return pasteFailureMessage(pasteFromText(text, context(firstChannel)).failures, kEnglish);
    };
    EXPECT_EQ(message("", 0), "The clipboard holds no channel data.");
    EXPECT_EQ(message("\n\n", 0), "The clipboard holds no channel data.");
    EXPECT_EQ(message("RX Freq.\tTX Freq.\n", 0), "The clipboard holds no channel data.");
    EXPECT_EQ(message("450\n451\n452\n", 14),
              "There are 3 rows to paste, but only 2 channels from channel 15 to channel 16.");
    EXPECT_TRUE(pasteFromText("450\n451\n", context(14)).ok());
}

constexpr char kChirpHeader[] =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\r\n";

TEST(PasteFromText, ChirpRowsTakeChannelsInOrderWithTheImportsMapping) {
    const std::string csv =
        std::string(kChirpHeader) +
        "9,A,450.012500,+,5.000000,TSQL,76.0,76.0,023,NN,023,Tone->Tone,NFM,12.50,,,\r\n"
        "3,B,460.000000,off,0.000000,TSQL,67.0,67.0,023,NN,023,Tone->Tone,FM,12.50,,,"
        "Busy lockout; Beat shift\r\n"
        "\r\n"
        "1,C,455.000000,,0.000000,DTCS,88.5,88.5,005,NN,005,Tone->Tone,,12.50,,,\r\n";
    const Rows expected = {
        {450.0125, 455.0125, 3, 3, 0, 0, -1, -1},
        {460, -1, 1, -1, 1, 1, -1, -1},
        {455, 455, 45, 45, 0, 0, -1, -1},
    };
    std::string tabs = csv;
    std::replace(tabs.begin(), tabs.end(), ',', '\t');
    for (const std::string& text : {csv, tabs}) {
        const PasteResult result = pasteFromText(text, context(7));
        ASSERT_TRUE(result.ok()) << pasteFailureMessage(result.failures, kEnglish);
        EXPECT_EQ(result.rows, expected);
    }
}

TEST(PasteFromText, ChirpRowsTheRadioCannotHoldFailWithTheirColumn) {
    const RefusedCase cases[] = {
        {"1,,abc,,,,,,,,,,,,,,", "CHIRP column Frequency: \"abc\" cannot be used by this radio"},
        {"1,,450.0,x,0,,,,,,,,,,,,", "CHIRP column Duplex: \"x\" cannot be used by this radio"},
        {"1,,450.0,,,,,,,,,,AM,,,,", "CHIRP column Mode: \"AM\" cannot be used by this radio"},
        {"1,,450.0,,,TSQL-R,,,,,,,,,,,", "CHIRP column Tone: \"TSQL-R\" cannot be used by this "
                                         "radio"},
        {"1,,450.0,,,Cross,67.0,67.0,,,,A->B,,,,,", "CHIRP column CrossMode: \"A->B\" cannot be "
                                                    "used by this radio"},
        {"1,,450.0,,,Tone,88.5,,,,,,,,,,", "QT/DQT Enc. \"88.5\" is not in the QT/DQT list"},
        {"1,,450.0,,,DTCS,,,777,NN,,,,,,,", "QT/DQT Dec. \"D777N\" is not in the QT/DQT list; "
                                            "QT/DQT Enc. \"D777N\" is not in the QT/DQT list"},
        {"1,,450.006,,,,,,,,,,,,,,", "RX Freq. 450.006 is off the 12.5 kHz channel raster "
                                     "(nearest: 450.00000)"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.line);
        const PasteResult result =
            pasteFromText(std::string(kChirpHeader) + c.line + "\r\n", context());
        ASSERT_EQ(result.failures.size(), 1u);
        EXPECT_EQ(result.failures[0].row, 2);
        EXPECT_EQ(result.failures[0].reason, c.reason);
    }
}

TEST(ChannelsMime, EveryValueComesBackExactly) {
    const double inf = std::numeric_limits<double>::infinity();
    const Rows rows = {
        {446.00625, 0.1 + 0.2, -0.0, 1e-300, inf, -inf, 5e-324, 1.7976931348623157e308},
        kEmpty,
    };
    const auto back = readChannelsMime(channelsAsMime(rows));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int f = 0; f < kFieldCount; ++f) {
            EXPECT_EQ(std::signbit((*back)[r][f]), std::signbit(rows[r][f]));
            EXPECT_EQ((*back)[r][f], rows[r][f]) << r << " " << f;
        }
    }
    EXPECT_EQ(readChannelsMime(channelsAsMime({})), Rows{});
}

TEST(ChannelsMime, AnythingElseIsRefused) {
    const std::string sixteen = channelsAsMime(Rows(16, kEmpty));
    const std::string refused[] = {
        "",
        "norvel-channels 2\n",
        "norvel-channels 1\n1 2 3 4 5 6 7\n",
        "norvel-channels 1\n1 2 3 4 5 6 7 8 9\n",
        "norvel-channels 1\n1 2 3 4 5 6 7 8",
        "norvel-channels 1\n1  2 3 4 5 6 7 8\n",
        "norvel-channels 1\n1 2 3 4 5 6 7 x\n",
        "norvel-channels 1\n1 2 3 4 5 6 7 1e999\n",
        "norvel-channels 1\r\n1 2 3 4 5 6 7 8\r\n",
        sixteen + "1 2 3 4 5 6 7 8\n",
    };
    for (const std::string& bytes : refused) {
        EXPECT_FALSE(readChannelsMime(bytes)) << bytes;
    }
    EXPECT_TRUE(readChannelsMime(sixteen));
}

TEST(PasteFromMime, RowsPassTheSameChecksAsText) {
    const PasteResult fine = pasteFromMime(channelsAsMime(kRows), context());
    ASSERT_TRUE(fine.ok()) << pasteFailureMessage(fine.failures, kEnglish);
    EXPECT_EQ(fine.rows, kRows);

    const Rows stale = {{-1, 455.5, 3, 3, 1, 1, -1, -1}};
    EXPECT_EQ(pasteFromMime(channelsAsMime(stale), context()).rows, Rows{kEmpty});

    const Rows bad = {kRows[0], {446.00625, 450, 2.5, 205, 2, 0, -1, -1}};
    const PasteResult refused = pasteFromMime(channelsAsMime(bad), context(3));
    ASSERT_EQ(refused.failures.size(), 1u);
    EXPECT_EQ(refused.failures[0].row, 2);
    EXPECT_EQ(refused.failures[0].channel, 4);
    EXPECT_EQ(refused.failures[0].reason,
              "RX Freq. 446.00625 is outside the band 450-470MHz of N-450; QT/DQT Dec. \"2.5\" "
              "is not in the QT/DQT list; QT/DQT Enc. \"205\" is not in the QT/DQT list; BCL "
              "\"2\" must be Yes or No");
    EXPECT_EQ(pasteFailureMessage(pasteFromMime("junk", context(0, kChinese)).failures, kChinese),
              "剪贴板中的 Norvel 信道数据已损坏。");
}

} // namespace
} // namespace norvel
