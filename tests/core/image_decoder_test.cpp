#include "core/image_decoder.h"
#include "sample_catalogue.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

class DecoderTest : public ::testing::Test {
  protected:
    Catalogue catalogue = testing::sampleCatalogue();
    GridTexts texts;

    static Programming varied() {
        Programming p;
        p.model = 1;
        p.settings = {1, 4, 3, 0, 1, 0};
        p.channels[0] = {446.00625, 446.09375, 5, 39, 1, 0, -1, -1};
        p.channels[2] = {446.05625, -1, 45, -1, 0, 1, -1, -1}; // receive-only
        p.channels[5] = {446.01875, 446.01875, -1, 0, 1, 1, -1, -1};
        p.channels[9] = {999.9875, 50, 122, 123, 0, 0, -1, -1}; // both out of range
        p.channels[15] = {100, 998.9875, 40, 204, 0, 0, -1, -1};
        return p;
    }

    RadioImage encode(const Programming& p) const { return *SetConvert(p, catalogue).image; }

    DecodeResult decode(const RadioImage& image, const DecodeInput& before = {}) const {
        return SoftDisplay(image, before, catalogue, testing::kSampleDefaults, texts);
    }

    static DecodeInput stateOfModel(int model) {
        DecodeInput before;
        before.programming.model = model;
        return before;
    }
};

TEST_F(DecoderTest, EncodedProgrammingDecodesToTheSameValuesAndGrid) {
    const Programming original = varied();
    const DecodeResult result = decode(encode(original), stateOfModel(1));
    ASSERT_TRUE(result.complete());
    EXPECT_FALSE(result.modelChanged);

    Programming expected = original;
    expected.channels[5][ReceQT] = 0;    // no decode tone is stored the same as none
    expected.channels[9][ReceFre] = 100; // out-of-range frequencies are stored as 100 MHz
    expected.channels[9][TransFre] = 100;
    EXPECT_EQ(result.programming.model, expected.model);
    EXPECT_EQ(result.programming.settings, expected.settings);
    EXPECT_EQ(result.programming.channels, expected.channels);

    using Row = std::array<std::string, kFieldCount>;
    EXPECT_EQ(result.grid.texts[0],
              (Row{"446.00625", "446.09375", "85.0", "238.0", "Yes", "No", "", ""}));
    EXPECT_EQ(result.grid.texts[2], (Row{"446.05625", "", "D005N", "", "No", "Yes", "", ""}));
    EXPECT_EQ(result.grid.texts[5],
              (Row{"446.01875", "446.01875", "None", "None", "Yes", "Yes", "", ""}));
    EXPECT_EQ(result.grid.texts[15],
              (Row{"100.00000", "998.98750", "D000N", "D181I", "No", "No", "", ""}));
    EXPECT_EQ(result.grid.texts[1], Row{});
    for (int c = 0; c < kChannelCount; ++c) {
        EXPECT_EQ(result.grid.rowInUse[c], c == 0 || c == 2 || c == 5 || c == 9 || c == 15) << c;
    }
}

TEST_F(DecoderTest, GridTextsFollowTheLanguage) {
    texts = {"无", "是", "否"};
    const DecodeResult result = decode(encode(varied()), stateOfModel(1));
    EXPECT_EQ(result.grid.texts[5][ReceQT], "无");
    EXPECT_EQ(result.grid.texts[0][ForbidTrans], "是");
    EXPECT_EQ(result.grid.texts[0][Shift], "否");
}

// State before decoding that differs from the defaults and from the image everywhere.
DecodeInput busyState(int model) {
    DecodeInput before;
    before.programming.model = model;
    before.programming.settings = {2, 7, 8, 0, 0, 0};
    before.programming.channels[3] = {460.0, 461.0, 1, 2, 1, 1, 6, 7};
    before.grid.texts[3] = {"460.00000", "461.00000", "67.0", "71.5", "Yes", "Yes", "x", "y"};
    before.grid.rowInUse[3] = true;
    return before;
}

TEST_F(DecoderTest, RefusedListByteStopsWithExactlyThePositionsSetBeforeIt) {
    Programming p = varied();
    p.settings = {1, 4, 3, 1, 1, 1}; // function byte 0xFC
    const RadioImage valid = encode(p);
    struct Case {
        int offset;
        std::uint8_t byte;
        DecodeStop stop;
        FunctionSettings settings;
    };
    const Case cases[] = {
        {1011, 10, DecodeStop::Squelch, {2, 7, 8, 1, 1, 0}},
        {1012, 4, DecodeStop::Monitor, {2, 7, 3, 1, 1, 0}},
        {1013, 0xFF, DecodeStop::TimeOut, {1, 7, 3, 1, 1, 0}},
    };
    const DecodeInput before = busyState(1);
    for (const auto& c : cases) {
        RadioImage image = valid;
        image[c.offset] = c.byte;
        const DecodeResult result = decode(image, before);
        EXPECT_EQ(result.stop, c.stop);
        EXPECT_EQ(result.programming.settings, c.settings) << c.offset;
        EXPECT_EQ(result.programming.channels, before.programming.channels);
        EXPECT_EQ(result.grid.texts, before.grid.texts);
        EXPECT_EQ(result.grid.rowInUse, before.grid.rowInUse);
    }
}

TEST_F(DecoderTest, ModelChangeResetsSettingsTableAndGridBeforeDecoding) {
    RadioImage image = encode(varied()); // model 1, function byte 0xFE
    image[1011] = 10;
    const DecodeResult result = decode(image, busyState(0));
    EXPECT_TRUE(result.modelChanged);
    EXPECT_EQ(result.stop, DecodeStop::Squelch);
    EXPECT_EQ(result.programming.model, 1);
    FunctionSettings expected = testing::kSampleDefaults;
    expected.toneHint = 1;
    expected.batSave = 0;
    EXPECT_EQ(result.programming.settings, expected);
    EXPECT_EQ(result.programming.channels, emptyChannelTable());
    EXPECT_EQ(result.grid.texts, ChannelGrid{}.texts);
    EXPECT_EQ(result.grid.rowInUse, ChannelGrid{}.rowInUse);
}

TEST_F(DecoderTest, ModelCodeTextThatIsNotANumberStopsBeforeAnythingChanges) {
    catalogue.models[0].codeText = "N/A";
    const DecodeInput before = busyState(2);
    const DecodeResult result = decode(encode(varied()), before);
    EXPECT_EQ(result.stop, DecodeStop::ModelCode);
    EXPECT_FALSE(result.modelChanged);
    EXPECT_EQ(result.programming.model, 2);
    EXPECT_EQ(result.programming.settings, before.programming.settings);
    EXPECT_EQ(result.programming.channels, before.programming.channels);
    EXPECT_EQ(result.grid.texts, before.grid.texts);

    catalogue.models[0].codeText = "32"; // found first, so the later text is never read
    catalogue.models[2].codeText = "N/A";
    EXPECT_EQ(decode(encode(varied()), before).programming.model, 0);
}

TEST_F(DecoderTest, UnknownModelCodeKeepsTheModelAndDecodesTheRest) {
    RadioImage image = encode(varied());
    image[1028] = 99;
    const DecodeResult result = decode(image, busyState(2));
    EXPECT_TRUE(result.complete());
    EXPECT_FALSE(result.modelChanged);
    EXPECT_EQ(result.programming.model, 2);
    EXPECT_EQ(result.programming.channels[0][ReceFre], 446.00625);
}

TEST_F(DecoderTest, UnknownFlagBytesCarryOverFromThePreviousChannelInUse) {
    Programming p;
    p.model = 1;
    for (const int c : {0, 1, 3, 4, 6}) {
        p.channels[c] = {446.1, 446.1, 0, 0, 0, 0, -1, -1};
    }
    RadioImage image = encode(p);
    const auto flags = [&](int c) -> std::uint8_t& { return image[66 + 16 * c + 12]; };
    flags(0) = 0x00; // nothing before it: 0, 0, 0
    flags(1) = 0xFC; // narrow, shift, lockout
    flags(3) = 0x12; // channel 2 is empty, so channel 1 is carried over
    flags(4) = 0xF9; // wide, shift, no lockout
    flags(6) = 0xF7;
    const DecodeResult result = decode(image, stateOfModel(1));
    const std::array<std::array<double, 2>, 7> lockoutShift{
        {{0, 0}, {1, 1}, {-1, -1}, {1, 1}, {0, 1}, {-1, -1}, {0, 1}}};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(result.programming.channels[c][ForbidTrans], lockoutShift[c][0]) << c;
        EXPECT_EQ(result.programming.channels[c][Shift], lockoutShift[c][1]) << c;
    }
    EXPECT_EQ(result.grid.texts[3][ForbidTrans], "Yes");
    EXPECT_EQ(result.programming.settings.wideNarrow, 0); // the last channel in use decides
}

TEST_F(DecoderTest, WideNarrowKeepsItsPositionWithoutChannelsInUse) {
    Programming p;
    p.model = 1;
    p.settings.wideNarrow = 0;
    DecodeInput before = stateOfModel(1);
    before.programming.settings.wideNarrow = 1;
    EXPECT_EQ(decode(encode(p), before).programming.settings.wideNarrow, 1);
}

TEST_F(DecoderTest, RecordNeedsBothInUseMarks) {
    Programming p = varied();
    RadioImage image = encode(p);
    image[66 + 13] = 0x01;
    image[66 + 14] = 0xFF;
    image[66 + 16 * 2 + 13] = 0xFF;
    const DecodeResult result = decode(image, stateOfModel(1));
    for (const int c : {0, 2}) {
        EXPECT_EQ(result.programming.channels[c], emptyChannelTable()[c]) << c;
        EXPECT_EQ(result.grid.texts[c], ChannelGrid{}.texts[c]) << c;
        EXPECT_FALSE(result.grid.rowInUse[c]) << c;
    }
    EXPECT_TRUE(result.grid.rowInUse[5]);
}

TEST_F(DecoderTest, FunctionByteSetsBeepAndBatterySaveOnlyForKnownValues) {
    const std::pair<std::uint8_t, std::array<int, 2>> cases[] = {
        {0xFC, {1, 1}}, {0xFD, {0, 1}},   {0xFE, {1, 0}},
        {0xFF, {0, 0}}, {0xFB, {-1, -1}}, {0x00, {-1, -1}}};
    for (const auto& [byte, toneAndBat] : cases) {
        RadioImage image = encode(varied());
        image[1010] = byte;
        DecodeInput before = stateOfModel(1);
        const FunctionSettings result = decode(image, before).programming.settings;
        EXPECT_EQ(result.toneHint, toneAndBat[0]) << int(byte);
        EXPECT_EQ(result.batSave, toneAndBat[1]) << int(byte);
    }
}

TEST_F(DecoderTest, OddBytesDecodeWithoutFailing) {
    RadioImage image = encode(varied());
    const int record = 66;
    image[record + 3] = 0x9A; // receive frequency gains a fourth integer digit
    image[record + 8] = 0x99; // decode tone "0599" is not in the list
    image[record + 9] = 0x05;
    const DecodeResult result = decode(image, stateOfModel(1));
    EXPECT_EQ(result.grid.texts[0][ReceFre], "1006.00625");
    EXPECT_EQ(result.programming.channels[0][ReceFre], 1006.00625);
    EXPECT_EQ(result.programming.channels[0][ReceQT], 0);
    EXPECT_EQ(result.grid.texts[0][ReceQT], "");
}

TEST_F(DecoderTest, ReservedFieldsOfChannelsInUseAreLeftAlone) {
    DecodeInput before = busyState(1);
    before.programming.channels[0] = {1, 2, 3, 4, 5, 6, 7, 8};
    before.grid.texts[0][6] = "six";
    const DecodeResult result = decode(encode(varied()), before);
    EXPECT_EQ(result.programming.channels[0][6], 7);
    EXPECT_EQ(result.programming.channels[0][7], 8);
    EXPECT_EQ(result.grid.texts[0][6], "six");
    EXPECT_EQ(result.programming.channels[3], emptyChannelTable()[3]);
}

} // namespace
} // namespace norvel
