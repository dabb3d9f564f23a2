#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norvel {

// Shortest decimal text of a number (15 significant digits at most), e.g. "446.00625".
std::string shortestText(double value);

// Fixed-point text with `decimals` decimals, rounded; independent of the C locale.
std::string formatFixed(double value, int decimals);

// The "000.00000" frequency format: at least three integer digits, exactly five decimals.
std::string formatFrequency(double mhz);

// The grid format of QT tones, "0.0" (one decimal); a text that is not a number stays as is.
std::string formatTone(const std::string& displayText);

// The number a text written by this program stands for; nullopt when the whole text is not
// a decimal number. Overlong texts give inf (or 0 when they underflow) instead of failing.
std::optional<double> readNumber(std::string_view text);

// Whether `text` is a number as the frequency boxes accept it: digits with at most one
// period ("446", "446.", "446.00625", ".5"); no sign, exponent, grouping or blanks.
// A text too long for a double gives inf, which every band check treats as out of range.
std::optional<double> parseFrequencyText(std::string_view text);

// Round half to even, as the radio raster rules require.
double roundHalfEven(double value);

// Snaps MHz to the 12.5 kHz raster; the 446 band is offset by 6.25 kHz.
// nullopt when the value is too large to be counted in 10 Hz units (32-bit).
std::optional<double> snapToRaster(double mhz, bool band446);

} // namespace norvel
