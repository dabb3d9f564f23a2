#pragma once

#include "core/catalogue.h"

#include <array>
#include <optional>
#include <string>

namespace norvel {

// What a QT/DQT list position stands for, read from its display text: a CTCSS tone such
// as "67.0" at positions 1 to 39, a DCS code with its polarity such as "D023N" (normal) or
// "D023I" (inverted) after them.
struct SquelchCode {
    enum class Kind { None, Tone, Dcs };
    Kind kind = Kind::None;
    double toneHz = 0;     // Tone
    int dcsCode = 0;       // Dcs: the three digits as written, 23 for "023"
    bool inverted = false; // Dcs

    bool operator==(const SquelchCode& other) const;
};

// Positions 0 and -1 are None; nullopt when the display text says neither a tone nor a
// code of the position's kind.
std::optional<SquelchCode> squelchCodeAt(double position, const QtDqtCatalogue& catalogue);

// Every position's code read once from the display texts, for the many lookups of an import.
class SquelchCodeTable {
  public:
    explicit SquelchCodeTable(const QtDqtCatalogue& catalogue);

    // The first position that stands for `code` (0 for None); nullopt when none does.
    std::optional<int> positionOf(const SquelchCode& code) const;

  private:
    std::array<std::optional<SquelchCode>, kQtDqtLast + 1> codes_;
};

// A DCS code's three digits as written, "023" for 23.
std::string dcsDigits(int code);

} // namespace norvel
