/*
 * Tests the byte codecs: two-digit packing into a byte and back, the four-byte packed frequency
 * word, and the two-byte QT/DQT word built from a sample catalogue's code texts. The cases pin
 * worked values, what replaces out-of-range input and where rounding carries, and an exhaustive
 * sweep checks every raster step. QtDqtTest gives each test a fresh sample catalogue, so changes
 * made to its codes never leak into another test.
 */
#include "core/codecs.h"
#include "core/number_text.h"
#include "sample_catalogue.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace norvel {
namespace {

struct PackCase {
    int value;
    int packed;
};

TEST(Convert16H, PacksTwoDigitsAndCarriesTensAboveNine) {
    // Tens go in the high nibble even above nine, e.g. 127 → tens 12 = C → 0xC7, and negatives are
    // left as they are.
    const PackCase cases[] = {{0, 0x00},   {45, 0x45},  {99, 0x99}, {120, 0xC0},
                              {127, 0xC7}, {159, 0xF9}, {-5, -5}};
    for (const auto& c : cases) {
        int v = c.value;
        Convert16H(v);
        EXPECT_EQ(v, c.packed) << c.value;
    }
}

TEST(Convert10D, UnpacksEveryByteAndOnlyFFGives165) {
    // High nibble × 10 plus low nibble, e.g. 0xA5 → 100 + 5 = 105 and 0x9A → 90 + 10 = 100; the
    // loop checks that every byte below 0xFF stays under 165.
    const PackCase cases[] = {{0x45, 45},  {0xC7, 127}, {0xFF, 165},
                              {0xA5, 105}, {0x9A, 100}, {0x00, 0}};
    for (const auto& c : cases) {
        int v = c.value;
        Convert10D(v);
        EXPECT_EQ(v, c.packed) << c.value;
    }
    for (int byte = 0; byte < 0xFF; ++byte) {
        int v = byte;
        Convert10D(v);
        EXPECT_LT(v, 165) << byte;
    }
}

TEST(EncodeFrequency, WorkedExamplesAndRangeReplacement) {
    const FrequencyWord hundredMHz{0x00, 0x00, 0x00, 0x10};
    const FrequencyWord noFrequency{0xFF, 0xFF, 0xFF, 0xFF};
    struct Case {
        double mhz;
        bool isTransmit;
        FrequencyWord word;
    };
    // Words store pairs of decimal digits of the frequency in 10 Hz units, lowest pair first;
    // missing transmit gives all 0xFF, and any other value out of range, NaN or infinite gives 100
    // MHz.
    const Case cases[] = {
        {446.00625, false, {0x25, 0x06, 0x60, 0x44}},
        {-1, true, noFrequency},
        {-1, false, hundredMHz},
        {50, false, hundredMHz},
        {1200, true, hundredMHz},
        {999, false, hundredMHz},
        {99.99999, false, hundredMHz},
        {std::numeric_limits<double>::quiet_NaN(), false, hundredMHz},
        {std::numeric_limits<double>::infinity(), true, hundredMHz},
        {998.99999, false, {0x99, 0x99, 0x89, 0x99}},
        {100, false, hundredMHz},
        {450.000004, false, {0x00, 0x00, 0x00, 0x45}}, // rounded to 10 Hz
        {450.000006, false, {0x01, 0x00, 0x00, 0x45}},
        {109.999996, false, {0x00, 0x00, 0x00, 0x11}}, // rounding carries into the top pair
        {109.999995, false, {0x00, 0x00, 0x00, 0x11}}, // a tie there must not store 0xFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeFrequency(c.mhz, c.isTransmit), c.word) << c.mhz;
    }
}

// Packs n, in 10 Hz units, two decimal digits per byte from the lowest, e.g. 44600625 → 0x25,
// 0x06, 0x60, 0x44.
FrequencyWord packedTenHertz(std::int64_t n) {
    FrequencyWord word{};
    for (auto& byte : word) {
        const int pair = static_cast<int>(n % 100);
        byte = static_cast<std::uint8_t>(pair / 10 * 16 + pair % 10);
        n /= 100;
    }
    return word;
}

// Every raster value the editor or the decoder can produce, for both rasters, encodes as
// round(f * 100000) packed digit by digit, and decodes back to the same frequency.
TEST(EncodeFrequency, StepwiseAlgorithmEqualsPackingOnEveryRasterStep) {
    // n runs in 10 Hz units from step 8000 (100 MHz) up to below 999 MHz, on both the 12.5 kHz
    // raster and the one offset by 6.25 kHz.
    for (std::int64_t step = 8000; step * 1250 + 625 < 99900000; ++step) {
        for (const std::int64_t offset : {0, 625}) {
            const std::int64_t n = step * 1250 + offset;
            const double snapped = step * 0.0125 + offset / 100000.0;
            // The shown value is the frequency after formatting and reading back, so text typed in
            // the editor must encode exactly like the computed one.
            const double shown = *readNumber(formatFrequency(snapped));
            ASSERT_EQ(encodeFrequency(snapped, false), packedTenHertz(n)) << n;
            ASSERT_EQ(encodeFrequency(shown, true), packedTenHertz(n)) << n;
            ASSERT_EQ(decodeFrequency(packedTenHertz(n)), shown) << n;
        }
    }
}

TEST(DecodeFrequency, InvalidDigitsGiveAFourthIntegerDigit) {
    // The 0x9A top byte reads as 9 × 10 + 10 = 100, giving a fourth integer digit; all 0xFF gives
    // 165 in each pair, 1666.66665 MHz.
    const double f = decodeFrequency({0x25, 0x06, 0x60, 0x9A});
    EXPECT_EQ(formatFrequency(f), "1006.00625");
    EXPECT_EQ(formatFrequency(decodeFrequency({0xFF, 0xFF, 0xFF, 0xFF})), "1666.66665");
}

class QtDqtTest : public ::testing::Test {
  protected:
    QtDqtCatalogue catalogue = testing::sampleQtDqt();
};

TEST_F(QtDqtTest, EncodesCodeTextDigitPairsWithShiftFromPosition123) {
    catalogue.codes[50] = "8023";
    catalogue.codes[150] = "8023";
    // Four code digits are packed as two bytes, low pair first; from position 123 on, 30 is added
    // to the top pair before packing, e.g. 80 + 30 = 110 → 0xB0.
    EXPECT_EQ(encodeQtDqt(50, catalogue), (QtDqtWord{0x23, 0x80}));
    EXPECT_EQ(encodeQtDqt(150, catalogue), (QtDqtWord{0x23, 0xB0}));
    EXPECT_EQ(encodeQtDqt(1, catalogue), (QtDqtWord{0x70, 0x06}));   // "0670"
    EXPECT_EQ(encodeQtDqt(204, catalogue), (QtDqtWord{0x81, 0xC0})); // "9081"
    EXPECT_EQ(encodeQtDqt(0, catalogue), (QtDqtWord{0xFF, 0xFF}));
    EXPECT_EQ(encodeQtDqt(-1, catalogue), (QtDqtWord{0xFF, 0xFF}));
}

TEST_F(QtDqtTest, RefusesWhatCannotBeStored) {
    catalogue.codes[20] = "-512";
    // -5 cannot be packed at position 20, but at 130 it becomes 25.
    catalogue.codes[130] = "-512"; // -5 + 30 still fits
    EXPECT_EQ(encodeQtDqt(20, catalogue), std::nullopt);
    EXPECT_EQ(encodeQtDqt(130, catalogue), (QtDqtWord{0x12, 0x25}));
    for (const double position : {205.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(encodeQtDqt(position, catalogue), std::nullopt) << position;
    }
}

TEST_F(QtDqtTest, EveryPositionOfAWellFormedListRoundTrips) {
    for (int p = 1; p <= kQtDqtLast; ++p) {
        EXPECT_EQ(decodeQtDqt(*encodeQtDqt(p, catalogue), catalogue), p) << p;
    }
}

TEST_F(QtDqtTest, DecodesShiftedPairsAndUnknownWords) {
    // The top byte 0xC0 reads as 120, and removing the added 30 gives 90, which matches at
    // position 130.
    EXPECT_EQ(decodeQtDqt({0x07, 0xC0}, catalogue), 123 + 7); // 120 is looked up as 90
    EXPECT_EQ(decodeQtDqt({0x07, 0xA0}, catalogue), 0);       // "10007" matches nothing
    EXPECT_EQ(decodeQtDqt({0x99, 0x99}, catalogue), 0);
    EXPECT_EQ(decodeQtDqt({0xFF, 0x80}, catalogue), std::nullopt);
    EXPECT_EQ(decodeQtDqt({0x23, 0xFF}, catalogue), std::nullopt);
}

TEST_F(QtDqtTest, ConverQTDQTTakesFirstMatchAndNeverComparesPositionZero) {
    // The search returns the first matching position and starts at 1, so position 0 is never
    // compared, even when it holds text.
    catalogue.codes[10] = "1234";
    catalogue.codes[20] = "1234";
    EXPECT_EQ(ConverQTDQT(catalogue, "1234"), 10);
    EXPECT_EQ(catalogue.codes[0], "");
    EXPECT_EQ(ConverQTDQT(catalogue, ""), 0);
    catalogue.codes[0] = "5555";
    EXPECT_EQ(ConverQTDQT(catalogue, "5555"), 0);
}

} // namespace
} // namespace norvel
