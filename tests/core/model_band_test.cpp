#include "core/model_band.h"
#include "sample_catalogue.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

TEST(Pmr446Plan, TheOptionMovesOnlyTheTopOfThe446Band) {
    const Catalogue models = testing::sampleCatalogue();
    const RadioModel& band446 = models.models[1];
    const RadioModel& band450 = models.models[0];
    const struct {
        const RadioModel& model;
        double mhz;
        bool in8;
        bool in16;
    } cases[] = {
        {band446, 446.00625, true, true},   {band446, 446.09375, true, true},
        {band446, 446.10625, false, true},  {band446, 446.19375, false, true},
        {band446, 446.20625, false, false}, {band446, 446.0, false, false},
        {band450, 470.0, true, true},       {band450, 446.10625, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mhz);
        EXPECT_EQ(isInModelBand(c.model, c.mhz, Pmr446Plan::Channels8), c.in8);
        EXPECT_EQ(isInModelBand(c.model, c.mhz, Pmr446Plan::Channels16), c.in16);
    }
    EXPECT_EQ(bandText(band446, Pmr446Plan::Channels8), "446.00625-446.09375MHz");
    EXPECT_EQ(bandText(band446, Pmr446Plan::Channels16), "446.00625-446.19375MHz");
    EXPECT_EQ(bandText(band450, Pmr446Plan::Channels16), "450-470MHz");
}

} // namespace
} // namespace norvel
