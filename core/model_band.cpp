#include "core/model_band.h"

#include "core/codecs.h"
#include "core/number_text.h"

#include <cmath>

namespace norvel {

namespace {

// A difference smaller than this is the rounding of the text, not a step off the raster.
constexpr double kSameFrequencyMHz = 0.0000005;

} // namespace

double band446High(Pmr446Plan plan) {
    return plan == Pmr446Plan::Channels16 ? k446Band16High : k446BandHigh;
}

bool isInModelBand(const RadioModel& model, double mhz, Pmr446Plan plan) {
    if (!isStorableFrequency(mhz)) {
        return false;
    }
    if (model.has446Band()) {
        return k446BandLow <= mhz && mhz <= band446High(plan);
    }
    const double shown = readNumber(formatFrequency(mhz)).value_or(mhz);
    return model.lowEdge <= shown && shown <= model.highEdge;
}

std::string bandText(const RadioModel& model, Pmr446Plan plan) {
    if (model.has446Band()) {
        return formatFixed(k446BandLow, 5) + "-" + formatFixed(band446High(plan), 5) + "MHz";
    }
    return model.band;
}

std::optional<double> snapForModel(const RadioModel& model, double mhz) {
    return snapToRaster(mhz, model.has446Band());
}

std::optional<RasterFit> fitToRaster(const RadioModel& model, double mhz) {
    const auto snapped = snapForModel(model, mhz);
    if (!snapped) {
        return std::nullopt;
    }
    return RasterFit{readNumber(formatFrequency(*snapped)).value_or(*snapped),
                     std::fabs(*snapped - mhz) <= kSameFrequencyMHz};
}

} // namespace norvel
