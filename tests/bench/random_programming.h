#pragma once

#include "core/radio_image.h"

#include <random>

namespace norvel::testing {

// A programming the editor could have made: any model of `catalogue`, every setting within
// its list, channels in use or empty on the 12.5 kHz raster from 400 to 470 MHz.
Programming randomProgramming(std::mt19937& random, const Catalogue& catalogue);

} // namespace norvel::testing
