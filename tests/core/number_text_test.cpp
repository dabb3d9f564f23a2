#include "core/number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace norvel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ParseFrequencyText, AcceptsPlainDecimalsOnly) {
    const std::pair<const char*, double> accepted[] = {
        {"446", 446}, {"446.", 446}, {"446.00625", 446.00625}, {".5", 0.5}, {"0", 0}, {"007", 7}};
    for (const auto& [text, value] : accepted) {
        EXPECT_EQ(parseFrequencyText(text), value) << text;
    }
    for (const char* text : {"", ".", "..", "1.2.3", "+1", "-1", "1e5", "1E5", "1,5", " 1", "1 ",
                             "a", "4a6", "inf", "nan", "0x1A", "\xEF\xBC\x91"}) {
        EXPECT_EQ(parseFrequencyText(text), std::nullopt) << text;
    }
}

TEST(ParseFrequencyText, OverlongDigitStringsBecomeInfinityOrZero) {
    EXPECT_EQ(parseFrequencyText(std::string(10000, '9')), kInf);
    EXPECT_EQ(parseFrequencyText("0." + std::string(10000, '0') + "1"), 0.0);
    EXPECT_EQ(snapToRaster(kInf, false), std::nullopt);
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},
                                               {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                                               {2.4, 2},  {2.6, 3},   {1e300, 1e300}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(roundHalfEven(value), rounded) << value;
    }
    EXPECT_TRUE(std::isnan(roundHalfEven(kNaN)));
}

TEST(SnapToRaster, NormalAnd446RulesRoundTiesToEven) {
    struct Case {
        double mhz;
        bool band446;
        const char* shown;
    };
    const Case cases[] = {
        {450.006, false, "450.00000"},   {450.00625, false, "450.00000"},
        {450.01875, false, "450.02500"}, {470.00625, false, "470.00000"},
        {455.006, false, "455.00000"},   {446.05, true, "446.05625"},
        {446.0, true, "446.00625"},      {446.2, true, "446.20625"},
        {95, false, "095.00000"},        {0, false, "000.00000"},
    };
    for (const auto& c : cases) {
        const auto snapped = snapToRaster(c.mhz, c.band446);
        ASSERT_TRUE(snapped) << c.mhz;
        EXPECT_EQ(formatFrequency(*snapped), c.shown) << c.mhz;
    }
}

TEST(SnapToRaster, RefusesCountsBeyond32Bits) {
    EXPECT_TRUE(snapToRaster(21474.83647, false));
    EXPECT_TRUE(snapToRaster(-21474.83648, false));
    EXPECT_EQ(snapToRaster(21474.83648, false), std::nullopt);
    EXPECT_EQ(snapToRaster(-21474.83649, false), std::nullopt);
    for (const double mhz : {21475.0, 1e30, kInf, -kInf, kNaN}) {
        EXPECT_EQ(snapToRaster(mhz, false), std::nullopt) << mhz;
        EXPECT_EQ(snapToRaster(mhz, true), std::nullopt) << mhz;
    }
}

TEST(FormatFrequency, ThreeIntegerDigitsAtLeastAndFiveDecimals) {
    const std::pair<double, const char*> cases[] = {
        {95, "095.00000"},         {450.1, "450.10000"}, {1000, "1000.00000"},
        {446.006249, "446.00625"}, {0, "000.00000"},     {-1, "-001.00000"},
        {-0.000001, "000.00000"},  {kInf, "inf"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatFrequency(value), text) << value;
    }
}

TEST(NumberTexts, ShortestTextAndToneFormat) {
    EXPECT_EQ(shortestText(446.00625), "446.00625");
    EXPECT_EQ(shortestText(0.1 + 0.2), "0.3");
    EXPECT_EQ(shortestText(100), "100");
    EXPECT_EQ(formatTone("67"), "67.0");
    EXPECT_EQ(formatTone("254.1"), "254.1");
    EXPECT_EQ(formatTone("D023N"), "D023N");
    EXPECT_EQ(formatTone(""), "");
}

} // namespace
} // namespace norvel
