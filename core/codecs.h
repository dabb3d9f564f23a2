#pragma once

#include "core/catalogue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace norvel {

// Packed-decimal digit packing as the radio uses it; both work on any 16-bit value.
// Convert16H(45) == 0x45, Convert16H(127) == 0xC7; Convert10D(0xFF) == 165.
void Convert16H(int& value);
void Convert10D(int& value);

using FrequencyWord = std::array<std::uint8_t, 4>; // least significant digit pair first
using QtDqtWord = std::array<std::uint8_t, 2>;     // low byte first

// The frequencies a word can hold; anything else is stored as 100 MHz.
inline bool isStorableFrequency(double mhz) {
    return mhz >= 100 && mhz < 999;
}

// Frequency in MHz to its word. Values outside 100 <= f < 999 are stored as 100 MHz.
// `isTransmit` lets -1 mean "no frequency" (four 0xFF).
FrequencyWord encodeFrequency(double mhz, bool isTransmit);

// Unpacked word (each byte through Convert10D) back to MHz, exactly as the grid shows it:
// the value read back from its "000.00000" text.
double decodeFrequency(const FrequencyWord& word);

// List position to its word (0 and -1 give no tone); nullopt when the position is not one
// of the list or its code text packs into something that is not a byte (only a code text
// starting with a minus sign can do that).
std::optional<QtDqtWord> encodeQtDqt(double position, const QtDqtCatalogue& catalogue);

// Word back to a list position: 0 when no position holds the code; nullopt when the word
// holds no tone (either byte 0xFF).
std::optional<int> decodeQtDqt(const QtDqtWord& word, const QtDqtCatalogue& catalogue);

} // namespace norvel
