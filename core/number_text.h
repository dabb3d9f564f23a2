#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norvel {

// Shortest decimal text of a number (15 significant digits at most), e.g. "446.00625".
std::string shortestText(double value);

// The "000.00000" frequency format: at least three integer digits, exactly five decimals.
std::string formatFrequency(double mhz);

// The grid format of QT tones, "0.0" (one decimal); a text that is not a number stays as is.
std::string formatTone(const std::string& displayText);

// Whether `text` is a number as the frequency boxes accept it: digits with at most one
// period ("446", "446.", "446.00625", ".5"); no sign, exponent, grouping or blanks.
std::optional<double> parseFrequencyText(std::string_view text);

// Round half to even, as the radio raster rules require.
double roundHalfEven(double value);

// Snaps MHz to the 12.5 kHz raster; the 446 band is offset by 6.25 kHz.
// nullopt when the value is too large to be counted in 10 Hz units (32-bit).
std::optional<double> snapToRaster(double mhz, bool band446);

} // namespace norvel
