#pragma once

#include "core/catalogue.h"

#include <optional>
#include <string>

namespace norvel {

// Models whose band is 446 MHz take only the PMR446 frequencies, on a raster offset by
// 6.25 kHz.
inline constexpr double k446BandLow = 446.00625;
inline constexpr double k446BandHigh = 446.09375;
// The top of the 16-channel PMR446 plan that CEPT opened later.
inline constexpr double k446Band16High = 446.19375;

// Which PMR446 channels the 446 band holds: the first 8 (446.00625-446.09375 MHz), or all
// 16 of today's plan (446.00625-446.19375 MHz). Other bands do not depend on it.
enum class Pmr446Plan { Channels8, Channels16 };

// The highest frequency of the 446 band under `plan`.
double band446High(Pmr446Plan plan);

// Whether the channel editor accepts `mhz` for `model`: the 446 band by its fixed range,
// any other by its whole-MHz edges after rounding to 10 Hz as the editor shows it.
bool isInModelBand(const RadioModel& model, double mhz, Pmr446Plan plan);

// The band as messages name it: "446.00625-446.09375MHz" (or to 446.19375 under the
// 16-channel plan) or the model's caption.
std::string bandText(const RadioModel& model, Pmr446Plan plan);

// `mhz` snapped to the model's raster as the editor snaps it; nullopt when it is too large
// to be counted in 10 Hz units.
std::optional<double> snapForModel(const RadioModel& model, double mhz);

// A frequency read from text, as the editor takes it for `model`.
struct RasterFit {
    double stored = 0;    // snapped to the raster and rounded to 10 Hz as the grid shows it
    bool onRaster = true; // false when the snap moved it by more than the text's rounding
};

// nullopt when `mhz` is too large to be counted in 10 Hz units.
std::optional<RasterFit> fitToRaster(const RadioModel& model, double mhz);

} // namespace norvel
