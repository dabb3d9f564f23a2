#include "config/catalogue_loader.h"
#include "core/channel_set_folders.h"
#include "core/channel_set_insert.h"
#include "core/programming_check.h"

#include <QDir>
#include <gtest/gtest.h>

namespace norvel {
namespace {

constexpr int kVhf = 0, kUhf = 1, k450 = 2, k446 = 3; // the shipped models

const Catalogue& catalogue() {
    static const Catalogue shipped =
        loadCatalogue(SettingsFiles(QDir(NORVEL_SOURCE_DATA_DIR).filePath("Setting")));
    return shipped;
}

const ChannelSetLibrary& library() {
    static const ChannelSetLibrary sets =
        loadChannelSets(std::filesystem::path(NORVEL_SOURCE_DATA_DIR) / "ChannelSets", {});
    return sets;
}

SetInsertResult insertWhole(const std::string& id, int model, Pmr446Plan plan) {
    const ChannelSet& set = *findChannelSet(library(), id);
    std::vector<int> all;
    for (std::size_t at = 0; at < set.channels.size(); ++at)
        all.push_back(int(at));
    const PasteContext context{
        catalogue().qtdqt, catalogue().models[std::size_t(model)], 0, kEnglish, true, plan};
    return insertChannelSet(emptyChannelTable(), {set, all, SetPlacement::FromChannel, 0}, context);
}

TEST(ShippedSets, EveryShippedSetLoadsAndCitesItsRules) {
    EXPECT_TRUE(library().errors.empty())
        << channelSetErrorText(library().errors.front(), kEnglish);
    ASSERT_EQ(library().sets.size(), 5u);
    for (const ChannelSet& set : library().sets) {
        SCOPED_TRACE(set.id);
        EXPECT_FALSE(set.name.chinese.empty());
        EXPECT_FALSE(set.rules.licenceNeeded.source.english.empty());
        EXPECT_FALSE(set.rules.licenceNeeded.source.chinese.empty());
    }
    const SetRules& frs = findChannelSet(library(), "US-FRS")->rules;
    EXPECT_EQ(frs.powerLimitOf(8), 0.5);
    EXPECT_EQ(frs.powerLimitOf(22), 2);
    EXPECT_EQ(frs.powerExceeded.value.text(), "8-14");
    EXPECT_TRUE(findChannelSet(library(), "US-GMRS")->rules.licenceNeeded.value);
    EXPECT_FALSE(findChannelSet(library(), "US-NOAA-Weather")->rules.transmitAllowed.value);
}

struct Fit {
    const char* set;
    int model;
    Pmr446Plan plan;
    int placed;
    int refused;
    std::string firstReason; // part of it
};

// What of each set each shipped model holds; the sets are shipped whole.
TEST(ShippedSets, WhatFitsEachShippedModel) {
    const auto eight = Pmr446Plan::Channels8, sixteen = Pmr446Plan::Channels16;
    const Fit fits[] = {
        {"PMR446", k446, sixteen, 16, 0, ""},
        {"PMR446", k446, eight, 8, 8, "446.10625 is outside the band 446.00625-446.09375MHz"},
        {"PMR446", kUhf, sixteen, 0, 16,
         "446.00625 is off the 12.5 kHz channel raster (nearest: "
         "446.00000)"},
        {"PMR446", k450, sixteen, 0, 16, "outside the band 450-470MHz"},
        {"US-FRS", kUhf, eight, 16, 6, "no channel is left"},
        {"US-FRS", k450, eight, 16, 6, "no channel is left"},
        {"US-FRS", kVhf, eight, 0, 22, "outside the band 136-174MHz"},
        {"US-GMRS", k450, eight, 16, 14, "no channel is left"},
        {"US-MURS", kVhf, eight, 1, 4, "151.82 is off the 12.5 kHz channel raster"},
        {"US-NOAA-Weather", kVhf, eight, 7, 0, ""},
        {"US-NOAA-Weather", k446, sixteen, 0, 7, "outside the band"},
    };
    for (const Fit& fit : fits) {
        SCOPED_TRACE(std::string(fit.set) + " on model " + std::to_string(fit.model));
        const SetInsertResult result = insertWhole(fit.set, fit.model, fit.plan);
        EXPECT_EQ(int(result.placed.size()), fit.placed);
        ASSERT_EQ(int(result.refused.size()), fit.refused);
        if (fit.refused > 0) {
            EXPECT_NE(result.refused.front().reason.find(fit.firstReason), std::string::npos)
                << result.refused.front().reason;
        }
    }
}

// FRS channels 8-14 are also GMRS channels; both limit them to 0.5 W.
TEST(ShippedSets, FrsOnAUhfHandheldDrawsOnlyThePowerOfChannels8To14) {
    Programming programming;
    programming.model = kUhf;
    programming.settings = {3, 2, 6, 1, 0, 1};
    programming.channels = insertWhole("US-FRS", kUhf, Pmr446Plan::Channels8).channels;
    const std::vector<CheckFinding> findings =
        checkProgramming({programming, catalogue(), Pmr446Plan::Channels8, library().sets});
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rule, CheckRule::Power);
    const std::string sentence = findingSentence(findings[0], kEnglish);
    EXPECT_TRUE(sentence.starts_with("US FRS limits channels 8–14 to 0.5 W (47 CFR 95.567"))
        << sentence;
}

} // namespace
} // namespace norvel
