#include "core/channel_moves.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

// Channel n holds receive frequency 401 + n, so the order of the table reads as numbers.
ChannelTable numberedTable() {
    ChannelTable table = emptyChannelTable();
    for (int channel = 0; channel < kChannelCount; ++channel)
        table[channel][ReceFre] = 401 + channel;
    return table;
}

// The channel numbers 1 to 16 in table order; 0 for an empty channel.
std::vector<int> order(const ChannelTable& table) {
    std::vector<int> numbers;
    for (const ChannelRow& row : table)
        numbers.push_back(isChannelInUse(row) ? static_cast<int>(row[ReceFre]) - 400 : 0);
    return numbers;
}

std::vector<int> withFront(std::vector<int> front) {
    for (int number = static_cast<int>(front.size()) + 1; number <= kChannelCount; ++number)
        front.push_back(number);
    return front;
}

struct MoveCase {
    const char* name;
    ChannelRows rows;
    int step;                       // or, for a drop, the target
    std::vector<int> expectedFront; // the table's first channels; the rest stay in order
    ChannelRows expectedRows;
};

TEST(ChannelMoves, MoveUpAndDown) {
    const MoveCase cases[] = {
        {"one up", {2}, -1, {1, 3, 2}, {1}},
        {"block up", {2, 3}, -1, {1, 3, 4, 2}, {1, 2}},
        {"gap moves along", {1, 3}, -1, {2, 1, 4, 3}, {0, 2}},
        {"one down", {0}, +1, {2, 1}, {1}},
        {"block down", {0, 1}, +1, {3, 1, 2}, {1, 2}},
        {"top stays", {0, 2}, -1, {}, {0, 2}},
        {"bottom stays", {15}, +1, {}, {15}},
        {"nothing selected", {}, +1, {}, {}},
    };
    for (const MoveCase& move : cases) {
        SCOPED_TRACE(move.name);
        const MovedChannels moved = moveChannels(numberedTable(), move.rows, move.step);
        EXPECT_EQ(order(moved.channels), withFront(move.expectedFront));
        EXPECT_EQ(moved.rows, move.expectedRows);
    }
}

TEST(ChannelMoves, DropBeforeATarget) {
    const MoveCase cases[] = {
        {"down past two", {0}, 3, {2, 3, 1}, {2}},
        {"up to the top", {4, 5}, 0, {5, 6, 1, 2, 3, 4}, {0, 1}},
        {"scattered gather", {0, 2}, 4, {2, 4, 1, 3}, {2, 3}},
        {"onto itself", {3}, 3, {}, {3}},
        {"after the last", {0}, 16, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1}, {15}},
    };
    for (const MoveCase& move : cases) {
        SCOPED_TRACE(move.name);
        const MovedChannels moved = moveChannelsTo(numberedTable(), move.rows, move.step);
        EXPECT_EQ(order(moved.channels), withFront(move.expectedFront));
        EXPECT_EQ(moved.rows, move.expectedRows);
    }
}

TEST(ChannelMoves, InsertDeleteClearAndPlace) {
    EXPECT_EQ(order(insertEmptyChannel(numberedTable(), 1)),
              (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(order(insertEmptyChannel(numberedTable(), 16)), withFront({}));

    EXPECT_EQ(order(deleteChannelsClosingGap(numberedTable(), {0, 2, 99})),
              (std::vector<int>{2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 0}));
    EXPECT_EQ(order(clearChannels(numberedTable(), {1, 15, -1})),
              (std::vector<int>{1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}));

    ChannelRow pasted = emptyChannelTable()[0];
    pasted[ReceFre] = 420;
    const ChannelTable placed = placeChannels(numberedTable(), 14, {pasted, pasted, pasted});
    EXPECT_EQ(order(placed)[13], 14);
    EXPECT_EQ(order(placed)[14], 20);
    EXPECT_EQ(order(placed)[15], 20);
}

// Numbers, not texts: 99.5 before 100.25 before 1000; equal frequencies keep their order
// (told apart by their decode) and empty channels go last.
TEST(ChannelMoves, SortByReceiveFrequency) {
    ChannelTable table = emptyChannelTable();
    const double frequencies[] = {446.1, kNotSet, 145.5, 446.1, 99.5, kNotSet, 100.25, 446.1};
    for (int channel = 0; channel < 8; ++channel) {
        table[channel][ReceFre] = frequencies[channel];
        table[channel][ReceQT] = channel;
    }
    table[1][TransFre] = 450; // an empty channel stays empty whatever it holds
    const ChannelTable sorted = sortByReceiveFrequency(table);
    std::vector<std::pair<double, double>> order;
    for (const ChannelRow& row : sorted)
        order.emplace_back(row[ReceFre], row[ReceQT]);
    const std::vector<std::pair<double, double>> expected = {
        {99.5, 4},          {100.25, 6},        {145.5, 2},         {446.1, 0},
        {446.1, 3},         {446.1, 7},         {kNotSet, 1},       {kNotSet, 5},
        {kNotSet, kNotSet}, {kNotSet, kNotSet}, {kNotSet, kNotSet}, {kNotSet, kNotSet},
        {kNotSet, kNotSet}, {kNotSet, kNotSet}, {kNotSet, kNotSet}, {kNotSet, kNotSet}};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(sorted[6][TransFre], 450);
    EXPECT_EQ(sortByReceiveFrequency(sorted), sorted);
}

} // namespace
} // namespace norvel
