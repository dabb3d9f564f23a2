#pragma once

#include "core/radio_image.h"

namespace norvel {

// A few channels of `current`'s model, with and without tones, for the demo radio to hold.
Programming demoProgramming(const Programming& current, const Catalogue& catalogue);

} // namespace norvel
