#include "config/value_conversions.h"

#include <gtest/gtest.h>

using namespace norvel;

namespace {

TEST(ValueConversions, Integer16) {
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"12", 12},       {" -7 ", -7},       {"+3", 3},      {"2.5", 2},      {"3.5", 4},
        {"-2.5", -2},     {"0.5", 0},         {"446.4", 446}, {".5", 0},       {"1e2", 100},
        {"32767", 32767}, {"-32768", -32768}, {"32768", {}},  {"32767.5", {}}, {"-32769", {}},
        {"", {}},         {" ", {}},          {"a", {}},      {"1a", {}},      {"&H10", {}},
        {"inf", {}},      {"nan", {}},        {"1,5", {}},    {"1e999", {}},   {"１２", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInteger16(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

TEST(ValueConversions, Boolean) {
    const struct {
        const char* text;
        std::optional<bool> expected;
    } cases[] = {
        {"True", true}, {"FALSE", false}, {" true ", true}, {"0", false},
        {"-1", true},   {"0.0", false},   {"2.5", true},    {"&H0", false},
        {"", {}},       {"Yes", {}},      {"Tru", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toBoolean(c.text), c.expected) << c.text;
    }
}

TEST(ValueConversions, Double) {
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"&HCADCEC", 0xCADCEC},
        {"&h0000ff", 0xFF},
        {" &HFFFFFFFF ", 4294967295.0},
        {"446.00625", 446.00625},
        {"-1", -1},
        {"&H", {}},
        {"&H123456789", {}},
        {"&HG1", {}},
        {"0x10", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toDouble(c.text), c.expected) << c.text;
    }
}

} // namespace
