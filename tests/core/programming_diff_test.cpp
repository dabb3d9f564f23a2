#include "core/programming_diff.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

using Kind = ProgrammingDifference::Kind;
using Differences = std::vector<ProgrammingDifference>;

ProgrammingDifference channelField(int channel, Field field) {
    return {Kind::ChannelField, {}, channel, field};
}

ProgrammingDifference setting(FunctionSetting which) {
    return {Kind::Setting, which};
}

struct Sides {
    Programming mine;
    Programming other;
};

Sides twoSides() {
    Sides sides;
    Programming& mine = sides.mine;
    mine.model = 0;
    mine.settings = {3, 2, 6, 1, 0, 1};
    mine.channels[0] = {450.0125, 455.5, 0, 3, 1, 0, -1, -1};
    mine.channels[2] = {451, -1, 45, -1, 0, 0, -1, -1};
    mine.channels[3] = {452, 452, 1, 1, 0, 1, -1, -1};
    mine.channels[5] = {-1, 460, 3, 3, 1, 1, -1, -1}; // not in use, whatever it holds
    mine.channels[7] = {450.0125, 450.0125, -1, 0, 0, 0, -1, -1};
    sides.other = mine;
    Programming& other = sides.other;
    other.model = 1;
    other.settings.sql = 7;
    other.settings.wideNarrow = 0;
    other.channels[2] = {451, 456, 45, 3, 0, 0, -1, -1};
    other.channels[3] = emptyChannelRow();
    other.channels[5] = emptyChannelRow();
    other.channels[7] = {450.01250000001, 450.0125, 0, 0, 0, 0, 6, 7}; // the same to 10 Hz
    other.channels[9] = {460, 460, 0, 0, 0, 0, -1, -1};
    return sides;
}

TEST(CompareProgrammings, ListsEveryDifferenceInTheWindowsOrder) {
    const Sides sides = twoSides();
    const Differences expected = {
        {Kind::Model},
        setting(FunctionSetting::Sql),
        setting(FunctionSetting::WideNarrow),
        channelField(2, TransFre),
        channelField(2, TransQT),
        channelField(3, ReceFre),
        channelField(3, TransFre),
        channelField(3, ReceQT),
        channelField(3, TransQT),
        channelField(3, ForbidTrans),
        channelField(3, Shift),
        channelField(7, ReceQT),
        channelField(9, ReceFre),
        channelField(9, TransFre),
        channelField(9, ReceQT),
        channelField(9, TransQT),
        channelField(9, ForbidTrans),
        channelField(9, Shift),
    };
    EXPECT_EQ(compareProgrammings(sides.mine, sides.other), expected);
    EXPECT_TRUE(compareProgrammings(sides.mine, sides.mine).empty());
}

TEST(TakeOtherValues, TakingEveryDifferenceLeavesNone) {
    const Sides sides = twoSides();
    const Programming taken =
        takeOtherValues(sides.mine, sides.other, compareProgrammings(sides.mine, sides.other));
    EXPECT_TRUE(compareProgrammings(taken, sides.other).empty());
}

struct TakeCase {
    const char* what;
    ProgrammingDifference chosen;
    int channel;       // the channel expected to change; -1 for none
    ChannelRow result; // that channel afterwards
};

TEST(TakeOtherValues, TakesOnlyTheChosenValueAndWhatGoesWithIt) {
    const Sides sides = twoSides();
    const TakeCase cases[] = {
        {"a transmit frequency the channel lacked brings its encode",
         channelField(2, TransFre),
         2,
         {451, 456, 45, 3, 0, 0, -1, -1}},
        {"an encode alone", channelField(2, TransQT), 2, {451, -1, 45, 3, 0, 0, -1, -1}},
        {"any field of a channel the other side does not use empties it",
         channelField(3, ForbidTrans), 3, emptyChannelRow()},
        {"any field of a channel only the other side uses brings the whole channel",
         channelField(9, Shift),
         9,
         {460, 460, 0, 0, 0, 0, -1, -1}},
        {"a decode", channelField(7, ReceQT), 7, {450.0125, 450.0125, 0, 0, 0, 0, -1, -1}},
        {"a channel that does not exist changes nothing", channelField(16, ReceFre), -1, {}},
    };
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Programming taken = takeOtherValues(sides.mine, sides.other, {c.chosen});
        Programming expected = sides.mine;
        if (c.channel >= 0) {
            expected.channels[c.channel] = c.result;
        }
        EXPECT_EQ(taken.channels, expected.channels);
        EXPECT_EQ(taken.model, sides.mine.model);
        EXPECT_EQ(taken.settings, sides.mine.settings);
    }
}

TEST(TakeOtherValues, ModelAndSettingsAloneKeepTheChannels) {
    const Sides sides = twoSides();
    const Programming model = takeOtherValues(sides.mine, sides.other, {{Kind::Model}});
    EXPECT_EQ(model.model, 1);
    EXPECT_EQ(model.settings, sides.mine.settings);
    EXPECT_EQ(model.channels, sides.mine.channels);

    const Programming squelch =
        takeOtherValues(sides.mine, sides.other, {setting(FunctionSetting::Sql)});
    FunctionSettings expected = sides.mine.settings;
    expected.sql = 7;
    EXPECT_EQ(squelch.settings, expected);
    EXPECT_EQ(squelch.model, 0);

    Programming receiveOnly = sides.mine;
    receiveOnly.channels[0][TransFre] = kNotSet;
    receiveOnly.channels[0][TransQT] = kNotSet;
    const Programming dropped =
        takeOtherValues(sides.mine, receiveOnly, {channelField(0, TransFre)});
    EXPECT_EQ(dropped.channels[0], receiveOnly.channels[0]);
}

} // namespace
} // namespace norvel
