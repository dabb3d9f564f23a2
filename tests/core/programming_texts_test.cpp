#include "core/image_decoder.h"
#include "core/interface_texts.h"
#include "core/programming_texts.h"
#include "core/text_fill.h"
#include "sample_catalogue.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

const Catalogue kCatalogue = testing::sampleCatalogue();

struct CellCase {
    ChannelRow row;
    Field field;
    const char* chinese;
    const char* english;
};

const ChannelRow kInUse = {446.00625, 455.5, 0, 1, 1, 0, -1, -1};

TEST(ChannelFieldText, ShowsWhatTheGridShowsAfterACommit) {
    const CellCase cases[] = {
        {kInUse, ReceFre, "446.00625", "446.00625"},
        {kInUse, TransFre, "455.50000", "455.50000"},
        {{95.5, -1, 0, -1, 0, 0, -1, -1}, ReceFre, "095.50000", "095.50000"},
        {{450, -1, 0, -1, 0, 0, -1, -1}, TransFre, "", ""},
        {kInUse, ReceQT, "无", "None"},
        {kInUse, TransQT, "67.0", "67.0"},
        {{450, 450, 40, 204, 0, 0, -1, -1}, ReceQT, "D000N", "D000N"},
        {{450, 450, 40, 204, 0, 0, -1, -1}, TransQT, "D181I", "D181I"},
        {{450, -1, 0, -1, 0, 0, -1, -1}, TransQT, "", ""},
        {{450, 450, 2.5, 205, 0, 0, -1, -1}, ReceQT, "", ""},
        {{450, 450, 2.5, 205, 0, 0, -1, -1}, TransQT, "", ""},
        {kInUse, ForbidTrans, "是", "Yes"},
        {kInUse, Shift, "否", "No"},
        {{450, 450, 0, 0, -1, 2, -1, -1}, ForbidTrans, "", ""},
        {{450, 450, 0, 0, -1, 2, -1, -1}, Shift, "", ""},
        {{450, 450, 0, 0, 0, 0, 5, 5}, Field(6), "", ""},
        // A channel not in use shows nothing, whatever its other fields hold.
        {{-1, 455.5, 0, 1, 1, 0, -1, -1}, TransFre, "", ""},
        {{-1, 455.5, 0, 1, 1, 0, -1, -1}, ReceQT, "", ""},
        {{-1, 455.5, 0, 1, 1, 0, -1, -1}, ForbidTrans, "", ""},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "field " << c.field << " of " << c.row[0]);
        EXPECT_EQ(channelFieldText(c.row, c.field, kCatalogue.qtdqt, kChinese), c.chinese);
        EXPECT_EQ(channelFieldText(c.row, c.field, kCatalogue.qtdqt, kEnglish), c.english);
    }
}

// The list shows the QT text as the QT/DQT file writes it; only the decoder reformats it.
TEST(ChannelFieldText, ToneIsTheListItemAsConfigured) {
    QtDqtCatalogue qtdqt = kCatalogue.qtdqt;
    qtdqt.shows[1] = "67";
    EXPECT_EQ(channelFieldText(kInUse, TransQT, qtdqt, kEnglish), "67");
}

// What the decoder writes into the grid for a loaded image is what a commit would show.
TEST(ChannelFieldText, AgreesWithTheDecodedGrid) {
    Programming programming;
    programming.model = 0;
    programming.settings = testing::kSampleDefaults;
    programming.channels[0] = {450.0125, 455.5, 0, 3, 1, 0, -1, -1};
    programming.channels[1] = {451.25, -1, 45, -1, 0, 1, -1, -1};
    programming.channels[7] = {469.9875, 469.9875, 39, 0, 0, 0, -1, -1};
    programming.channels[15] = {460, 460, 204, 123, 1, 1, -1, -1};
    const RadioImage image = *SetConvert(programming, kCatalogue).image;
    for (const int language : {kChinese, kEnglish}) {
        const GridTexts texts{std::string(interfaceText(TextId::gstrNone, language)),
                              std::string(interfaceText(TextId::gstrYes, language)),
                              std::string(interfaceText(TextId::gstrNo, language))};
        const DecodeResult decoded =
            SoftDisplay(image, {}, kCatalogue, testing::kSampleDefaults, texts);
        ASSERT_TRUE(decoded.complete());
        for (int channel = 0; channel < kChannelCount; ++channel) {
            for (int field = 0; field < kFieldCount; ++field) {
                EXPECT_EQ(channelFieldText(decoded.programming.channels[channel], Field(field),
                                           kCatalogue.qtdqt, language),
                          decoded.grid.texts[channel][field])
                    << "channel " << channel << " field " << field;
            }
        }
    }
}

struct SettingCase {
    FunctionSetting setting;
    int position;
    const char* chinese;
    const char* english;
};

TEST(FunctionSettingText, ShowsTheListItem) {
    const SettingCase cases[] = {
        {FunctionSetting::MoniKey, 0, "关闭", "OFF"},
        {FunctionSetting::MoniKey, 3, "静噪关闭", "SQ Off Momentary"},
        {FunctionSetting::MoniKey, 4, "", ""},
        {FunctionSetting::TimeOut, 0, "关闭", "OFF"},
        {FunctionSetting::TimeOut, 2, "60", "60"},
        {FunctionSetting::TimeOut, 10, "300", "300"},
        {FunctionSetting::TimeOut, 11, "", ""},
        {FunctionSetting::Sql, 0, "0", "0"},
        {FunctionSetting::Sql, 9, "9", "9"},
        {FunctionSetting::Sql, -1, "", ""},
        {FunctionSetting::BatSave, 0, "打开", "ON"},
        {FunctionSetting::BatSave, 1, "关闭", "OFF"},
        {FunctionSetting::ToneHint, 0, "打开", "ON"},
        {FunctionSetting::ToneHint, 2, "", ""},
        {FunctionSetting::WideNarrow, 0, "宽", "Wide"},
        {FunctionSetting::WideNarrow, 1, "窄", "Narrow"},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "setting " << int(c.setting) << " position " << c.position);
        EXPECT_EQ(functionSettingText(c.setting, c.position, kChinese), c.chinese);
        EXPECT_EQ(functionSettingText(c.setting, c.position, kEnglish), c.english);
    }
}

TEST(ModelTexts, NameAndBandOfAListedModelOnly) {
    EXPECT_EQ(modelNameText(kCatalogue, 1), "N-446");
    EXPECT_EQ(modelBandText(kCatalogue, 1), "446MHz");
    for (const int notListed : {-1, 3}) {
        EXPECT_EQ(modelNameText(kCatalogue, notListed), "");
        EXPECT_EQ(modelBandText(kCatalogue, notListed), "");
    }
}

TEST(Names, WindowLabelsWithoutTheirColons) {
    EXPECT_EQ(channelFieldName(ReceFre, kEnglish), "RX Freq.");
    EXPECT_EQ(channelFieldName(TransQT, kChinese), "QT/DQT编码");
    EXPECT_EQ(channelFieldName(Shift, kEnglish), "Shift");
    EXPECT_EQ(functionSettingName(FunctionSetting::TimeOut, kChinese), "发射定时[秒]");
    EXPECT_EQ(functionSettingName(FunctionSetting::MoniKey, kEnglish), "Moni Key");
    EXPECT_EQ(functionSettingName(FunctionSetting::WideNarrow, kEnglish), "Wide/Narrow");
    EXPECT_EQ(modelLabelText(kChinese), "机型");
    EXPECT_EQ(modelLabelText(kEnglish), "Model Type");
    EXPECT_EQ(channelName(4, kChinese), "信道 5");
    EXPECT_EQ(channelName(15, kEnglish), "Channel 16");
}

TEST(FillText, ReplacesNumberedMarkersOnce) {
    EXPECT_EQ(fillText("Row %1 (channel %2): %3", {"2", "5", "bad"}), "Row 2 (channel 5): bad");
    EXPECT_EQ(fillText("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(fillText("%1", {"%2"}), "%2");
    EXPECT_EQ(fillText("100% and %3", {"x"}), "100% and %3");
}

} // namespace
} // namespace norvel
