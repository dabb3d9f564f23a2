#include "core/image_bytes.h"
#include "core/radio_image.h"
#include "sample_catalogue.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace norvel {
namespace {

class EncoderTest : public ::testing::Test {
  protected:
    Catalogue catalogue = testing::sampleCatalogue();
    Programming programming = [] {
        Programming p;
        p.model = 0;
        p.settings = {0, 4, 2, 1, 0, 1};
        return p;
    }();

    RadioImage encoded() {
        const EncodeResult result = SetConvert(programming, catalogue);
        EXPECT_EQ(result.error, EncodeError::None);
        return result.image.value_or(RadioImage{});
    }
};

TEST_F(EncoderTest, BlankProgrammingGivesHeaderTablesFunctionBytesAndModelBlock) {
    RadioImage expected;
    expected.fill(0xFF);
    const std::vector<std::uint8_t> header{'V',  'U',  'D', '5', '5', 'E', 0xFF, 0xFF,
                                           0xFF, 0xFF, 'V', '0', '1', '0', '0'};
    std::copy(header.begin(), header.end(), expected.begin());
    for (int c = 0; c < kChannelCount; ++c) {
        expected[66 + 16 * c + 12] = 0xFB;
        expected[690 + c] = static_cast<std::uint8_t>(c + 1);
    }
    const std::vector<std::uint8_t> functions{0xFD, 2, 0, 4};
    std::copy(functions.begin(), functions.end(), expected.begin() + 1010);
    const std::vector<std::uint8_t> model{0x11, 0x12, 16, 0x14, 0x15, 0x16, 0x17, 0x18};
    std::copy(model.begin(), model.end(), expected.begin() + 1026);

    EXPECT_EQ(encoded(), expected);
}

TEST_F(EncoderTest, LastChannelRecordSitsAtTheEndOfTheChannelArea) {
    programming.channels[15] = {462.5625, 467.5625, 10, 130, 1, 0, -1, -1};
    const RadioImage image = encoded();
    const std::vector<std::uint8_t> record{0x50, 0x62, 0x25, 0x46, 0x50, 0x62, 0x75, 0x46,
                                           0x75, 0x10, 0x07, 0xC0, 0xFE, 0x01, 0x01, 0xFF};
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 306, image.begin() + 322), record);
    EXPECT_EQ(image[305], 0xFF);
    EXPECT_EQ(image[302], 0xFB);
    EXPECT_EQ(image[322], 0xFF);
}

TEST_F(EncoderTest, ReceiveOnlyChannelWithoutTonesKeepsFFInItsWords) {
    programming.channels[0] = {450.0125, -1, 0, -1, 0, 0, -1, -1};
    const RadioImage image = encoded();
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 66, image.begin() + 82),
              (std::vector<std::uint8_t>{0x50, 0x12, 0x00, 0x45, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0x01, 0x01, 0xFF}));
}

TEST(ChannelFlagByte, FollowsTheTableAndFallsBackToFB) {
    struct Case {
        int wideNarrow;
        double shift, forbid;
        std::uint8_t byte;
    };
    const Case cases[] = {{0, 1, 1, 0xF8},  {0, 1, 0, 0xF9},  {0, 0, 1, 0xFA},  {0, 0, 0, 0xFB},
                          {1, 1, 1, 0xFC},  {1, 1, 0, 0xFD},  {1, 0, 1, 0xFE},  {1, 0, 0, 0xFF},
                          {-1, 0, 0, 0xFB}, {1, -1, 1, 0xFB}, {1, 1, -1, 0xFB}, {1, 0.5, 0, 0xFB}};
    for (const auto& c : cases) {
        EXPECT_EQ(channelFlagByte(c.wideNarrow, c.shift, c.forbid), c.byte)
            << c.wideNarrow << c.shift << c.forbid;
    }
}

TEST_F(EncoderTest, FunctionBytesAndDefaultsForUnselectedLists) {
    struct Case {
        FunctionSettings settings;
        std::vector<std::uint8_t> bytes; // 1010 to 1013
    };
    const Case cases[] = {
        {{-1, -1, -1, -1, -1, -1}, {0xFF, 5, 3, 0}},
        {{0, 10, 9, 1, 1, 0}, {0xFC, 9, 0, 10}},
        {{2, 1, 0, 0, 1, 0}, {0xFE, 0, 2, 1}},
        {{1, 0, 3, 1, 0, 0}, {0xFD, 3, 1, 0}},
    };
    for (const auto& c : cases) {
        programming.settings = c.settings;
        const RadioImage image = encoded();
        EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 1010, image.begin() + 1014), c.bytes);
    }
}

TEST_F(EncoderTest, ModelCodeOverridesTheThirdParameter) {
    programming.model = 2;
    catalogue.models[2].codeText = " 200 ";
    const RadioImage image = encoded();
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 1026, image.begin() + 1034),
              (std::vector<std::uint8_t>{0, 0, 200, 0, 0, 0, 0, 255}));
}

TEST_F(EncoderTest, ConfigurationThatCannotBeStoredGivesAnErrorAndNoImage) {
    struct Case {
        int model;
        const char* code;
        int parameter;
        const char* toneCode;
        EncodeError error;
    };
    const Case cases[] = {
        {-1, "16", 0, "0670", EncodeError::NoModel},
        {3, "16", 0, "0670", EncodeError::NoModel},
        {0, "abc", 0, "0670", EncodeError::BadModelCode},
        {0, "256", 0, "0670", EncodeError::BadModelCode},
        {0, "-1", 0, "0670", EncodeError::BadModelCode},
        {0, "", 0, "0670", EncodeError::BadModelCode},
        {0, "16", 256, "0670", EncodeError::BadModelParameter},
        {0, "16", -1, "0670", EncodeError::BadModelParameter},
        {0, "16", 0, "-512", EncodeError::BadToneCode},
    };
    programming.channels[4] = {450.0, 450.0, 1, 0, 0, 0, -1, -1};
    for (const auto& c : cases) {
        Catalogue broken = catalogue;
        broken.models[0].codeText = c.code;
        broken.models[0].params[5] = c.parameter;
        broken.qtdqt.codes[1] = c.toneCode;
        programming.model = c.model;
        const EncodeResult result = SetConvert(programming, broken);
        EXPECT_EQ(result.error, c.error) << c.model << c.code << c.parameter << c.toneCode;
        EXPECT_FALSE(result.image);
    }
}

TEST_F(EncoderTest, UnusableToneCodeOfAnEmptyChannelIsNeverRead) {
    catalogue.qtdqt.codes[1] = "-512";
    programming.channels[4] = {-1, 450.0, 1, 1, 0, 0, -1, -1};
    EXPECT_TRUE(SetConvert(programming, catalogue).image);
}

} // namespace
} // namespace norvel
