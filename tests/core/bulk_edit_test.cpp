#include "core/bulk_edit.h"
#include "sample_catalogue.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

ChannelRow row(double receive, double transmit, double decode, double encode, double lockout) {
    return {receive, transmit, decode, encode, lockout, 0, kNotSet, kNotSet};
}

// Channels 1-4 in use (channel 3 receive-only), 5 empty, 6 at the top of the band.
ChannelTable programmed() {
    ChannelTable table = emptyChannelTable();
    table[0] = row(450.5, 450.5, 0, 0, 0);
    table[1] = row(451.0, 456.0, 3, 4, 1);
    table[2] = row(452.0, kNotSet, 0, kNotSet, 0);
    table[3] = row(453.0, 453.0, 7, 7, 0);
    table[5] = row(469.0, 469.0, 0, 0, 0);
    return table;
}

struct EditCase {
    const char* name;
    BulkEdit edit;
    ChannelRows edited;
    std::vector<int> refused;
    std::vector<std::pair<int, ChannelRow>> after;
};

TEST(BulkEdit, SelectedChannelsInUseTakeTheTickedFieldsOrAreListed) {
    const Catalogue models = testing::sampleCatalogue();
    const PasteContext context{models.qtdqt, models.models[0], 0, kEnglish, false};
    const ChannelRows selected = {0, 1, 2, 4, 5};
    BulkEdit tones;
    tones.decode = 5;
    tones.encode = 6;
    BulkEdit noEncode;
    noEncode.encode = 0;
    noEncode.busyLockout = true;
    BulkEdit simplex;
    simplex.transmit = BulkEdit::Transmit::EqualToReceive;
    BulkEdit offset;
    offset.transmit = BulkEdit::Transmit::AtOffset;
    offset.offsetMHz = 5;
    BulkEdit offStep = offset;
    offStep.offsetMHz = 0.00625;
    const EditCase cases[] = {
        // A receive-only channel has nowhere to send a tone.
        {"tones",
         tones,
         {0, 1, 5},
         {2},
         {{0, row(450.5, 450.5, 5, 6, 0)}, {1, row(451.0, 456.0, 5, 6, 1)}, {2, programmed()[2]}}},
        {"no encode and lockout",
         noEncode,
         {0, 1, 2, 5},
         {},
         {{1, row(451.0, 456.0, 3, 0, 1)}, {2, row(452.0, kNotSet, 0, kNotSet, 1)}}},
        {"transmit equal to receive",
         simplex,
         {0, 1, 2, 5},
         {},
         {{1, row(451.0, 451.0, 3, 4, 1)}, {2, row(452.0, 452.0, 0, 0, 0)}}},
        // 469 + 5 MHz leaves the band: that channel keeps its values.
        {"offset", offset, {0, 1, 2}, {5}, {{0, row(450.5, 455.5, 0, 0, 0)}, {5, programmed()[5]}}},
        {"offset off the step", offStep, {}, {0, 1, 2, 5}, {{0, programmed()[0]}}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BulkEditResult result = editChannels(programmed(), selected, c.edit, context);
        EXPECT_EQ(result.edited, c.edited);
        EXPECT_EQ(result.skippedEmpty, ChannelRows{4});
        std::vector<int> refused;
        for (const RowRefusal& refusal : result.refused)
            refused.push_back(refusal.channel);
        EXPECT_EQ(refused, c.refused);
        for (const auto& [channel, expected] : c.after)
            EXPECT_EQ(result.channels[channel], expected) << "channel " << channel + 1;
        EXPECT_EQ(result.channels[3], programmed()[3]); // not selected
    }
}

TEST(BulkEdit, ARefusalSaysWhyInTheContextsLanguage) {
    const Catalogue models = testing::sampleCatalogue();
    const PasteContext context{models.qtdqt, models.models[0], 0, kEnglish, false};
    BulkEdit offset;
    offset.transmit = BulkEdit::Transmit::AtOffset;
    offset.offsetMHz = 5;
    const BulkEditResult result = editChannels(programmed(), {5}, offset, context);
    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_EQ(result.refused[0].reason, "TX Freq. 474 is outside the band 450-470MHz of N-450");
}

} // namespace
} // namespace norvel
