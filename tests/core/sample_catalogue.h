#pragma once

#include "core/catalogue.h"
#include "core/function_settings.h"

namespace norvel::testing {

// QT tones 1..39 with code texts like "0670", DQT codes "80nn" (40..122) and "90nn"
// (123..204), so that every position survives a round trip through the image.
QtDqtCatalogue sampleQtDqt();

// Models: 0 "N-450" (code 16), 1 "N-446" (code 32), 2 "N-400" (code 48).
Catalogue sampleCatalogue();

// The configuration's own defaults: SQ Off Momentary, 60 s, squelch 6, OFF, ON, Narrow.
inline constexpr FunctionSettings kSampleDefaults{3, 2, 6, 1, 0, 1};

} // namespace norvel::testing
