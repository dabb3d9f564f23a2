#include "core/channel_set_insert.h"
#include "core/channel_set_reader.h"
#include "sample_catalogue.h"
#include "sample_sets.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

// The sample models and one whose band holds 446 MHz without being the 446 band.
Catalogue catalogue() {
    Catalogue models = testing::sampleCatalogue();
    models.models.push_back({"N-UHF", 400, 470, "64", {}, "400-470MHz"});
    return models;
}

std::vector<int> allOf(const ChannelSet& set) {
    std::vector<int> positions;
    for (std::size_t at = 0; at < set.channels.size(); ++at)
        positions.push_back(int(at));
    return positions;
}

std::vector<int> numbersOf(const std::vector<SetRefusal>& refused) {
    std::vector<int> numbers;
    for (const SetRefusal& refusal : refused)
        numbers.push_back(refusal.number);
    return numbers;
}

struct FitCase {
    const char* name;
    int model;
    Pmr446Plan plan;
    int placed;
    std::vector<int> refused;  // the set's channel numbers
    std::string reasonOfFirst; // part of the first refusal's reason
};

TEST(InsertChannelSet, WhatOfPmr446FitsEachModel) {
    const Catalogue models = catalogue();
    const ChannelSet pmr446 = testing::pmr446Set();
    const std::vector<int> nineTo16 = {9, 10, 11, 12, 13, 14, 15, 16};
    std::vector<int> all16;
    for (int number = 1; number <= 16; ++number)
        all16.push_back(number);
    const FitCase cases[] = {
        {"446 band, 16 channels", 1, Pmr446Plan::Channels16, 16, {}, ""},
        {"446 band, 8 channels", 1, Pmr446Plan::Channels8, 8, nineTo16,
         "outside the band 446.00625-446.09375MHz of N-446"},
        {"450-470", 0, Pmr446Plan::Channels16, 0, all16, "outside the band 450-470MHz"},
        // 446.00625 is a frequency this band holds, but not on its raster: never 446.00000.
        {"400-470 without the offset", 3, Pmr446Plan::Channels16, 0, all16,
         "off the 12.5 kHz channel raster (nearest: 446.00000)"},
    };
    for (const FitCase& fit : cases) {
        SCOPED_TRACE(fit.name);
        const RadioModel& model = models.models[std::size_t(fit.model)];
        const PasteContext context{models.qtdqt, model, 0, kEnglish, true, fit.plan};
        const SetInsertResult result = insertChannelSet(
            emptyChannelTable(), {pmr446, allOf(pmr446), SetPlacement::FromChannel, 0}, context);
        EXPECT_EQ(int(result.placed.size()), fit.placed);
        EXPECT_EQ(numbersOf(result.refused), fit.refused);
        if (!fit.refused.empty()) {
            EXPECT_NE(result.refused.front().reason.find(fit.reasonOfFirst), std::string::npos)
                << result.refused.front().reason;
        }
        if (fit.placed == 16) {
            EXPECT_EQ(result.channels[15][ReceFre], 446.19375);
        }
    }
}

TEST(InsertChannelSet, FromTheSelectedChannelOrIntoEmptyChannelsOnly) {
    const Catalogue models = catalogue();
    const ChannelSet pmr446 = testing::pmr446Set();
    ChannelTable table = emptyChannelTable();
    for (int channel : {0, 2, 3})
        table[channel] = {446.00625, 446.00625, 0, 0, 0, 0, kNotSet, kNotSet};
    const PasteContext context{models.qtdqt, models.models[1],      0, kChinese,
                               false,        Pmr446Plan::Channels16};

    const SetInsertResult from =
        insertChannelSet(table, {pmr446, {4, 5, 6}, SetPlacement::FromChannel, 14}, context);
    EXPECT_EQ(from.placed, (ChannelRows{14, 15}));
    EXPECT_EQ(from.channels[14][ReceFre], 446.05625);
    EXPECT_EQ(numbersOf(from.refused), std::vector<int>{7});
    EXPECT_EQ(from.refused.front().reason, "没有可用的信道了");
    EXPECT_EQ(from.refused.front().name, "PMR 7");

    const SetInsertResult empty =
        insertChannelSet(table, {pmr446, {0, 1, 2}, SetPlacement::EmptyChannelsOnly, 14}, context);
    EXPECT_EQ(empty.placed, (ChannelRows{1, 4, 5}));
    EXPECT_EQ(empty.channels[0], table[0]);
    EXPECT_EQ(empty.channels[1], (ChannelRow{446.00625, 446.00625, 0, 0, 0, 0, kNotSet, kNotSet}));
}

ChannelSet toneSet(const std::string& transmit) {
    const ChannelSetReading reading =
        readChannelSet({"T.csv",
                        testing::setCsv("1,Listed,450.5,,0,TSQL,67.0,67.0,FM\n"
                                        "2,Unlisted,450.5,,0,Tone,88.5,88.5,FM\n"
                                        "3,Digital,450.5,,0,,88.5,88.5,DMR\n"
                                        "4,Listening,450.5,off,0,,88.5,88.5,FM\n"),
                        "T.rules",
                        "name = T\nregion = R\nregion.source = s\ntransmit = " + transmit +
                            "\ntransmit.source = s\nlicence = free\nlicence.source = s\n"},
                       "T", false);
    return *reading.set;
}

TEST(InsertChannelSet, TonesOutsideTheListModesAndReceiveOnlySets) {
    const Catalogue models = catalogue();
    const PasteContext context{models.qtdqt, models.models[0], 0, kEnglish, false};
    const ChannelSet transmitting = toneSet("allowed");
    const SetInsertResult result = insertChannelSet(
        emptyChannelTable(), {transmitting, {0, 1, 2, 3}, SetPlacement::FromChannel, 0}, context);
    EXPECT_EQ(result.channels[0], (ChannelRow{450.5, 450.5, 1, 1, 0, 0, kNotSet, kNotSet}));
    EXPECT_EQ(result.channels[1], (ChannelRow{450.5, kNotSet, 0, kNotSet, 0, 0, kNotSet, kNotSet}));
    ASSERT_EQ(numbersOf(result.refused), (std::vector<int>{2, 3}));
    EXPECT_EQ(result.refused[0].reason, "QT/DQT Enc. \"88.5\" is not in the QT/DQT list");
    EXPECT_NE(result.refused[1].reason.find("mode DMR"), std::string::npos);

    // What a receive-only set's channel would send goes with the transmit frequency.
    const ChannelSet receiving = toneSet("receive-only");
    const SetInsertResult listening = insertChannelSet(
        emptyChannelTable(), {receiving, {0, 1}, SetPlacement::FromChannel, 0}, context);
    EXPECT_TRUE(listening.refused.empty());
    EXPECT_EQ(listening.channels[0],
              (ChannelRow{450.5, kNotSet, 1, kNotSet, 0, 0, kNotSet, kNotSet}));
    EXPECT_EQ(listening.channels[1][ReceQT], 0);
}

} // namespace
} // namespace norvel
