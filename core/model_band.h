#pragma once

#include "core/catalogue.h"

#include <optional>
#include <string>

namespace norvel {

// Models whose band is 446 MHz take only these frequencies, on a raster offset by 6.25 kHz.
inline constexpr double k446BandLow = 446.00625;
inline constexpr double k446BandHigh = 446.09375;

// Whether the channel editor accepts `mhz` for `model`: the 446 band by its fixed range,
// any other by its whole-MHz edges after rounding to 10 Hz as the editor shows it.
bool isInModelBand(const RadioModel& model, double mhz);

// The band as messages name it: "446.00625-446.09375MHz" or the model's caption.
std::string bandText(const RadioModel& model);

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
