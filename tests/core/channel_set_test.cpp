#include "core/channel_set_folders.h"
#include "core/channel_set_reader.h"
#include "sample_sets.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace norvel {
namespace {

using testing::setCsv;

const std::string kRules = "name = Club\n"
                           "region = Here\nregion.source = act 1\n"
                           "transmit = allowed\ntransmit.source = act 2\n"
                           "licence = free\nlicence.source = act 3\n";
const std::string kCsv = setCsv("1,A,446.00625,,0,,88.5,88.5,NFM\n");

TEST(ChannelSetRules, EachRuleKeepsItsValueAndItsSource) {
    const ChannelSet set = testing::pmr446Set();
    const SetRules& rules = set.rules;
    EXPECT_EQ(set.name.in(kChinese), "PMR446"); // no Chinese name: the English one serves
    EXPECT_EQ(rules.region.value.english, "CEPT");
    EXPECT_TRUE(rules.transmitAllowed.value);
    EXPECT_FALSE(rules.licenceNeeded.value);
    EXPECT_EQ(rules.licenceNeeded.source.english, "ECC/DEC/(15)05");
    EXPECT_EQ(rules.narrowOnly.value.text(), "all");
    EXPECT_EQ(rules.timeLimitSeconds.value, 180);
    EXPECT_EQ(rules.powerLimitOf(9), 0.5);
    EXPECT_TRUE(rules.powerExceeded.value.covers(16));
    ASSERT_TRUE(rules.powerKeptByBand);
    EXPECT_EQ(rules.powerKeptByBand->low, 446);
    ASSERT_EQ(set.channels.size(), 16u);
    EXPECT_EQ(set.channels[15].receive, 446.19375);
    EXPECT_EQ(set.channels[15].line, 17);
    EXPECT_EQ(testing::businessSet().name.in(kChinese), "商用");
    EXPECT_EQ(testing::businessSet().channels[0].transmit, 455.1125);
}

TEST(ChannelSetRules, ChannelListsAndPowerLimitsByChannel) {
    const SetRulesReading reading =
        readSetRules(kRules + "power-limit = 1-7, 15-22: 2; 8-14: 0.5\npower-limit.source = x\n"
                              "narrow-only = 8-14\nnarrow-only.source = y\n",
                     "f.rules");
    ASSERT_FALSE(reading.error);
    EXPECT_EQ(reading.rules.powerLimitOf(7), 2);
    EXPECT_EQ(reading.rules.powerLimitOf(8), 0.5);
    EXPECT_EQ(reading.rules.powerLimitOf(23), std::nullopt);
    EXPECT_EQ(reading.rules.narrowOnly.value.text(), "8-14");
    EXPECT_FALSE(reading.rules.narrowOnly.value.covers(15));
    EXPECT_TRUE(reading.rules.powerExceeded.value.isNone());
}

struct DamagedRules {
    const char* name;
    std::string text;
    int line;
    TextId reason;
};

TEST(ChannelSetRules, ADamagedRulesFileNamesItsLineAndWhy) {
    const DamagedRules cases[] = {
        {"no equals sign", kRules + "narrow only\n", 8, TextId::gstrSetRulesBadLine},
        {"unknown key", "# comment\n" + kRules + "colour = red\n", 9,
         TextId::gstrSetRulesUnknownKey},
        {"given twice", kRules + "name = Again\n", 8, TextId::gstrSetRulesTwice},
        {"no source", kRules + "time-limit = 180\n", 8, TextId::gstrSetRulesNoSource},
        {"empty source", kRules + "time-limit = 180\ntime-limit.source =\n", 8,
         TextId::gstrSetRulesNoSource},
        {"source of no rule", kRules + "narrow-only.source = x\n", 8, TextId::gstrSetRulesOrphan},
        {"missing licence",
         "name = A\nregion = B\nregion.source = c\ntransmit = allowed\n"
         "transmit.source = d\n",
         0, TextId::gstrSetRulesMissing},
        {"bad choice",
         "name = A\r\nregion = B\r\nregion.source = c\r\ntransmit = maybe\r\n"
         "transmit.source = d\r\nlicence = free\r\nlicence.source = e\r\n",
         4, TextId::gstrSetRulesBadValue},
        {"bad channel list", kRules + "narrow-only = 3-1\nnarrow-only.source = x\n", 8,
         TextId::gstrSetRulesBadValue},
        {"bad power", kRules + "power-limit = all 2\npower-limit.source = x\n", 8,
         TextId::gstrSetRulesBadValue},
        {"zero seconds", kRules + "time-limit = 0\ntime-limit.source = x\n", 8,
         TextId::gstrSetRulesBadValue},
    };
    for (const DamagedRules& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const SetRulesReading reading = readSetRules(damaged.text, "Club.rules");
        ASSERT_TRUE(reading.error);
        EXPECT_EQ(reading.error->file, "Club.rules");
        EXPECT_EQ(reading.error->line, damaged.line);
        EXPECT_EQ(reading.error->reason.id, damaged.reason);
    }
}

TEST(ChannelSetRows, ADamagedChannelFileNamesItsLineAndWhy) {
    const struct {
        const char* name;
        std::string csv;
        int line;
        TextId reason;
    } cases[] = {
        {"not CHIRP's", "a,b\n1,2\n", 1, TextId::gstrCsvNoColumns},
        {"no rows", setCsv(""), 0, TextId::gstrSetNoChannels},
        {"bad frequency", setCsv("1,A,446.00625,,0,,88.5,88.5,NFM\n2,B,four,,0,,88.5,88.5,NFM\n"),
         3, TextId::gstrCsvNotMegahertz},
        {"bad location", setCsv("x,A,446.00625,,0,,88.5,88.5,NFM\n"), 2,
         TextId::gstrSetBadLocation},
        {"location twice", setCsv("1,A,446.1,,0,,88.5,88.5,NFM\n1,B,446.2,,0,,88.5,88.5,NFM\n"), 3,
         TextId::gstrSetLocationTwice},
        {"bad tone", setCsv("1,A,446.1,,0,Tone,eighty,88.5,NFM\n"), 2, TextId::gstrCsvNotTone},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const ChannelSetReading reading =
            readChannelSet({"Club.csv", damaged.csv, "Club.rules", kRules}, "Club", true);
        ASSERT_TRUE(reading.error);
        EXPECT_EQ(reading.error->file, "Club.csv");
        EXPECT_EQ(reading.error->line, damaged.line);
        EXPECT_EQ(reading.error->reason.id, damaged.reason);
    }
}

TEST(ChannelSetRows, TheMessageNamesTheFileAndTheLineInEitherLanguage) {
    const ChannelSetError error{
        "MyChannelSets/Club.rules", 8, {TextId::gstrSetRulesTwice, {"name"}}};
    EXPECT_EQ(channelSetErrorText(error, kEnglish),
              "MyChannelSets/Club.rules, line 8: rule \"name\" is given twice");
    EXPECT_EQ(channelSetErrorText(error, kChinese),
              "MyChannelSets/Club.rules，第 8 行：规则“name”出现了两次");
}

class SetFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            std::filesystem::temp_directory_path() /
            ("norvel_sets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "shipped");
        std::filesystem::create_directories(root_ / "mine");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    std::filesystem::path root_;
};

TEST_F(SetFolders, ADamagedSetIsNamedAndTheOthersStayUsable) {
    write("shipped/PMR446.csv", kCsv);
    write("shipped/PMR446.rules", kRules);
    write("mine/Club.csv", kCsv);
    write("mine/Club.rules", kRules + "narrow-only = some\nnarrow-only.source = x\n");
    write("mine/Alone.csv", kCsv);
    write("mine/pmr446.csv", kCsv);
    write("mine/pmr446.rules", kRules);
    write("mine/Farm.CSV", kCsv);
    write("mine/Farm.rules", kRules);
    write("mine/notes.txt", "not a set");

    const ChannelSetLibrary library = loadChannelSets(root_ / "shipped", root_ / "mine");
    ASSERT_EQ(library.sets.size(), 2u);
    EXPECT_EQ(library.sets[0].id, "PMR446");
    EXPECT_FALSE(library.sets[0].usersOwn);
    EXPECT_EQ(library.sets[1].id, "Farm");
    EXPECT_TRUE(library.sets[1].usersOwn);
    EXPECT_EQ(findChannelSet(library, "farm"), &library.sets[1]);
    EXPECT_EQ(findChannelSet(library, "Club"), nullptr);

    ASSERT_EQ(library.errors.size(), 3u);
    const auto named = [&](std::size_t at) {
        return std::filesystem::path(library.errors[at].file).filename().string();
    };
    EXPECT_EQ(named(0), "Alone.csv");
    EXPECT_EQ(library.errors[0].reason.id, TextId::gstrSetNoRulesFile);
    EXPECT_EQ(named(1), "Club.rules");
    EXPECT_EQ(library.errors[1].line, 8);
    EXPECT_EQ(named(2), "pmr446.csv");
    EXPECT_EQ(library.errors[2].reason.id, TextId::gstrSetSameName);
}

TEST_F(SetFolders, MissingFoldersHoldNoSets) {
    const ChannelSetLibrary library = loadChannelSets(root_ / "none", root_ / "neither");
    EXPECT_TRUE(library.sets.empty());
    EXPECT_TRUE(library.errors.empty());
}

} // namespace
} // namespace norvel
