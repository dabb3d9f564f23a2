#pragma once

#include "core/radio_image.h"

#include <cstdint>
#include <optional>

namespace norvel {

struct ByteMismatch {
    int radioAddress;
    std::uint8_t written;
    std::uint8_t read;
};

// The first byte a write sends (radio addresses 0x000 to 0x3D7) that reads back otherwise.
std::optional<ByteMismatch> firstWrittenDifference(const RadioImage& written,
                                                   const RadioImage& readBack);

} // namespace norvel
