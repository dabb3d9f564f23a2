#include "core/channel_table.h"
#include "core/function_settings.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

TEST(ChannelTable, InitEmptiesEveryCell) {
    ChannelTable table{};
    table[4] = {446.1, 446.1, 3, 4, 1, 1, 0, 0};
    InitChannelParameter(table);
    for (const ChannelRow& row : table) {
        EXPECT_FALSE(isChannelInUse(row));
        for (const double cell : row) {
            EXPECT_EQ(cell, kNotSet);
        }
    }
    EXPECT_FALSE(isChannelInUse({-1, 446.1, 1, 1, 1, 1, -1, -1}));
}

TEST(DefaultParameter, AppliesDefaultsAndRefusesPositionsOutsideTheirList) {
    FunctionSettings settings{0, 0, 0, 0, 0, 0};
    DefaultParameter(settings, {3, 2, 6, 1, 0, 1});
    EXPECT_EQ(settings, (FunctionSettings{3, 2, 6, 1, 0, 1}));

    DefaultParameter(settings, {7, 11, -1, 2, -5, 0});
    EXPECT_EQ(settings, (FunctionSettings{3, 2, -1, 1, 0, 0}));
}

} // namespace
} // namespace norvel
