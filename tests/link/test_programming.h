#pragma once

#include "core/radio_image.h"

namespace norvel::testing {

// The catalogue of the shipped Setting folder in the source tree.
Catalogue shippedCatalogue();

// One model (code 49) and no tone texts: enough for programmings without tones.
Catalogue oneModelCatalogue();

// Model 1 of the shipped catalogue with 15 channels that differ in every field, one empty
// channel and settings away from their defaults.
Programming variedProgramming();

// Model 0, every channel empty, nothing selected.
Programming emptyProgramming();

} // namespace norvel::testing
