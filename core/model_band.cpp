#include "core/model_band.h"

#include "core/codecs.h"
#include "core/number_text.h"

#include <cmath>

namespace norvel {

namespace {

// A difference smaller than this is the rounding of the text, not a step off the raster.
constexpr double kSameFrequencyMHz = 0.0000005;

} // namespace

bool isInModelBand(const RadioModel& model, double mhz) {
    if (!isStorableFrequency(mhz)) {
        return false;
    }
    if (model.has446Band()) {
        return k446BandLow <= mhz && mhz <= k446BandHigh;
    }
    const double shown = readNumber(formatFrequency(mhz)).value_or(mhz);
    return model.lowEdge <= shown && shown <= model.highEdge;
}

std::string bandText(const RadioModel& model) {
    if (model.has446Band()) {
        return formatFixed(k446BandLow, 5) + "-" + formatFixed(k446BandHigh, 5) + "MHz";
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
