#pragma once

#include "core/radio_image.h"

#include <QString>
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

// "0x12C": a radio address (3 digits) or a byte (2 digits) as the trace and the user see it.
QString hexText(int value, int digits);

// The mismatch in a few English words, for a trace and norvel-cli.
QString mismatchSummary(const ByteMismatch& mismatch);

} // namespace norvel
