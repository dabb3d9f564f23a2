#include "core/channel_set_reader.h"
#include "core/programming_check.h"
#include "sample_catalogue.h"
#include "sample_sets.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

constexpr int k450 = 0, k446 = 1, kUhf = 3, kVhf = 4;

Catalogue catalogue() {
    Catalogue models = testing::sampleCatalogue();
    models.models.push_back({"N-UHF", 400, 470, "64", {}, "400-470MHz"});
    models.models.push_back({"N-VHF", 136, 174, "80", {}, "136-174MHz"});
    return models;
}

std::vector<ChannelSet> sets() {
    return {testing::pmr446Set(), testing::businessSet(), testing::weatherSet()};
}

ChannelRow simplex(double mhz, double decode = 0) {
    return {mhz, mhz, decode, 0, 0, 0, kNotSet, kNotSet};
}

ChannelRow receiveOnly(double mhz) {
    return {mhz, kNotSet, 0, kNotSet, 0, 0, kNotSet, kNotSet};
}

using Found = std::pair<CheckRule, std::vector<int>>;

struct CheckCase {
    const char* name;
    int model;
    int wideNarrow;
    int timeOut;
    std::vector<std::pair<int, ChannelRow>> channels;
    std::vector<Found> expected;
    std::string sentence; // of the last finding, in English
};

std::vector<CheckFinding> check(const CheckCase& c, const std::vector<ChannelSet>& library) {
    Programming programming;
    programming.model = c.model;
    programming.settings = {3, c.timeOut, 6, 1, 0, c.wideNarrow};
    for (const auto& [channel, row] : c.channels)
        programming.channels[channel] = row;
    const Catalogue models = catalogue();
    return checkProgramming({programming, models, Pmr446Plan::Channels16, library});
}

TEST(CheckProgramming, OneFindingPerRule) {
    const double pmr1 = 446.00625, pmr2 = 446.01875, pmr3 = 446.03125;
    const CheckCase cases[] = {
        {"band",
         k450,
         1,
         6,
         {{0, receiveOnly(480)}},
         {{CheckRule::Band, {0}}},
         "Channel 1 receives on 480.00000 MHz, outside the band 450-470MHz of N-450."},
        {"band of a transmit frequency",
         k446,
         1,
         6,
         {{2, {pmr1, 446.2, 0, 0, 0, 0, -1, -1}}},
         {{CheckRule::Band, {2}}, {CheckRule::Licence, {2}}},
         "Channel 3 transmits on 446.20000 MHz, outside every licence-free set this model can "
         "hold (PMR446): a licence is needed."},
        {"step",
         k450,
         1,
         6,
         {{0, receiveOnly(450.006)}},
         {{CheckRule::Step, {0}}},
         "Channel 1 receives on 450.00600 MHz, off the 12.5 kHz step (nearest: 450.00000 MHz)."},
        {"duplicate",
         k446,
         1,
         6,
         {{0, simplex(pmr1)}, {3, simplex(pmr1)}},
         {{CheckRule::Duplicate, {3}}},
         "Channel 4 receives on 446.00625 MHz without decode, as channel 1 does."},
        {"duplicate with decode",
         k446,
         1,
         6,
         {{0, simplex(pmr1, 1)}, {1, simplex(pmr1)}, {3, simplex(pmr1, 1)}},
         {{CheckRule::Duplicate, {3}}},
         "Channel 4 receives on 446.00625 MHz with decode 67.0, as channel 1 does."},
        {"receive-only set",
         kVhf,
         1,
         6,
         {{0, simplex(162.55)}, {1, {162.55, kNotSet, 1, kNotSet, 0, 0, -1, -1}}},
         {{CheckRule::ReceiveOnly, {0}}},
         "Channel 1 transmits on 162.55000 MHz, a frequency of Weather, which is for receiving "
         "only (act 4)."},
        {"licence needed",
         k450,
         1,
         6,
         {{0, {450.1125, 455.1125, 0, 0, 0, 0, -1, -1}}},
         {{CheckRule::Licence, {0}}},
         "Channel 1 transmits on 455.11250 MHz, a frequency of Business, which needs a licence "
         "(act 3)."},
        {"no licence-free set in the band",
         k450,
         1,
         6,
         {{0, simplex(451)}},
         {{CheckRule::Licence, {0}}},
         "Channel 1 transmits on 451.00000 MHz; no licence-free set fits this model's band, so "
         "a licence is needed."},
        {"bandwidth",
         k446,
         0,
         6,
         {{0, simplex(pmr1)}, {1, simplex(pmr2)}, {2, receiveOnly(pmr3)}},
         {{CheckRule::Bandwidth, {0, 1, 2}}},
         "The radio is set to wide bandwidth, but PMR446 needs narrow bandwidth on channels 1–3 "
         "(ECC/DEC/(15)05)."},
        {"time-out off",
         k446,
         1,
         0,
         {{0, simplex(pmr1)}, {1, receiveOnly(pmr2)}},
         {{CheckRule::TimeOut, {0}}},
         "The time-out timer is off, but PMR446 allows at most 180 s of transmission on channel "
         "1 (ECC/DEC/(15)05)."},
        {"time-out above the limit",
         k446,
         1,
         7,
         {{0, simplex(pmr1)}, {4, simplex(pmr2)}},
         {{CheckRule::TimeOut, {0, 4}}},
         "The time-out timer is 210 s, but PMR446 allows at most 180 s of transmission on "
         "channels 1, 5 (ECC/DEC/(15)05)."},
        {"no power finding without transmitting",
         kUhf,
         1,
         6,
         {{0, simplex(446.0125)}, {1, receiveOnly(pmr1)}},
         {{CheckRule::Licence, {0}}, {CheckRule::Step, {1}}},
         "Channel 2 receives on 446.00625 MHz, off the 12.5 kHz step (nearest: 446.00000 MHz)."},
        {"power",
         kUhf,
         1,
         6,
         {{5, simplex(pmr1)}},
         {{CheckRule::Step, {5}}, {CheckRule::Power, {5}}},
         "PMR446 limits channel 6 to 0.5 W (ECC/DEC/(15)05); a handheld of this kind cannot "
         "lower "
         "its power and may exceed that."},
        {"nothing", k446, 1, 6, {{0, simplex(pmr1)}, {1, simplex(pmr2)}}, {}, ""},
    };
    const std::vector<ChannelSet> library = sets();
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CheckFinding> findings = check(c, library);
        std::vector<Found> found;
        for (const CheckFinding& finding : findings)
            found.emplace_back(finding.rule, finding.channels);
        EXPECT_EQ(found, c.expected);
        if (!findings.empty()) {
            EXPECT_EQ(findingSentence(findings.back(), kEnglish), c.sentence);
        }
    }
}

TEST(CheckProgramming, ADuplicateWideBandwidthAndALongTimeOutAreThreeFindings) {
    const CheckCase c{"three",
                      k446,
                      0,
                      10,
                      {{0, simplex(446.00625)}, {1, simplex(446.01875)}, {7, simplex(446.00625)}},
                      {},
                      ""};
    const std::vector<CheckFinding> findings = check(c, sets());
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_EQ(findings[0].rule, CheckRule::Duplicate);
    EXPECT_EQ(findings[1].rule, CheckRule::Bandwidth);
    EXPECT_EQ(findings[2].rule, CheckRule::TimeOut);
    EXPECT_TRUE(hasErrors(findings));
    EXPECT_EQ(
        findingSentence(findings[2], kChinese),
        "发射限时为 300 秒，但 PMR446 规定信道 1–2、8 每次发射最长 180 秒（ECC/DEC/(15)05）。");
    EXPECT_EQ(checkRuleName(findings[1].rule, kChinese), "带宽");
}

// A channel of two sets draws a set's rule only when the other set does not let it off.
TEST(CheckProgramming, AChannelOfSeveralSetsFollowsTheMostLenient) {
    const ChannelSetReading yard = readChannelSet(
        {"Y.csv", testing::setCsv("1,Yard,450.0125,,0,,88.5,88.5,NFM\n"), "Y.rules",
         "name = Yard\nregion = R\nregion.source = s\ntransmit = allowed\ntransmit.source = s\n"
         "licence = free\nlicence.source = s\nnarrow-only = all\nnarrow-only.source = s\n"},
        "Y", false);
    std::vector<ChannelSet> library = sets();
    library.push_back(*yard.set);
    const CheckCase c{"both", k450, 0, 6, {{0, simplex(450.0125)}}, {}, ""};
    EXPECT_TRUE(check(c, library).empty());
    const std::vector<CheckFinding> notes =
        check({"note", k450, 1, 6, {{0, simplex(451)}}, {}, ""}, library);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].isNote());
    EXPECT_FALSE(hasErrors(notes));
    EXPECT_EQ(notes[0].set.english, "Yard");
}

} // namespace
} // namespace norvel
