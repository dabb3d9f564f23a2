/*
 * Converts frequencies and tone positions to and from the radio's packed-decimal bytes, each
 * holding a pair of decimal digits via Convert16H and read back by Convert10D. encodeFrequency
 * splits a frequency into four such pairs, rounding each remainder through text, and
 * decodeFrequency adds them back. Tone words go through a catalogue of code texts: a position's
 * text gives a high and a low pair, and decoding rebuilds that text for ConverQTDQT.
 */
#include "core/codecs.h"

#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace norvel {

namespace {

constexpr int kNoDigitPair = 165; // what 0xFF unpacks to
// A high pair at or after kDqtShiftedFirst is stored 30 higher, and any unpacked high pair of 120
// or more is taken as shifted. For example, 95 is stored as 125, which packs to 0xC5; decoding
// 0xC5 unpacks 125 and subtracts back to 95.
constexpr int kShiftedPairOffset = 30;
constexpr int kShiftedPairLeast = 120;

std::uint8_t packedByte(int value) {
    Convert16H(value);
    return static_cast<std::uint8_t>(value);
}

// A negative value, or one whose tens part is above 15, packs outside 0..255.
std::optional<std::uint8_t> packedIfByte(int value) {
    Convert16H(value);
    if (value < 0 || value > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

int unpacked(std::uint8_t byte) {
    int value = byte;
    Convert10D(value);
    return value;
}

int wholePart(double value) {
    return static_cast<int>(std::trunc(value));
}

double readBack(const std::string& text) {
    return readNumber(text).value_or(0.0);
}

// The number at the start of a text: blanks, an optional sign, then digits; 0 if none.
int leadingNumber(std::string_view text) {
    // Only spaces are skipped; a text with no digits after the sign gives 0.
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) {
        return 0;
    }
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') {
        ++at;
    }
    int value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
    }
    return negative ? -value : value;
}

// e.g. 5 gives "05", so the two pairs rejoin as a four-character code text.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

void Convert16H(int& value) {
    const int tens = value / 10;
    value = tens * 16 + (value - tens * 10);
}

void Convert10D(int& value) {
    const int sixteens = value / 16;
    value = sixteens * 10 + (value - sixteens * 16);
}

FrequencyWord encodeFrequency(double mhz, bool isTransmit) {
    // The -1 test and the range test both see the value read back from shortestText, not the raw
    // double.
    double f = readBack(shortestText(mhz));
    if (isTransmit && f == -1) {
        return {0xFF, 0xFF, 0xFF, 0xFF};
    }
    if (!isStorableFrequency(f)) {
        f = 100;
    }
    // Digit pairs from the top down, each remainder rounded through its text as the radio
    // format was defined; for raster values this is exactly N = round(f * 100000).
    const int hundredsTens = wholePart(roundHalfEven(f * 100000) / 1000000);
    // A tie that rounds the top pair up leaves a remainder of -0.00001, which would store
    // 0xFF as the lowest pair; the rounded-up frequency has nothing below its top pair.
    const double belowTens = std::max(0.0, readBack(formatFixed(f - 10 * hundredsTens, 5)));
    // Traced for 146.52: the top pair is 14 (14652000 / 1000000 truncated), belowTens is 6.52, and
    // unitsTenths is 65 (652000 / 10000 truncated). belowTenths is 2000, so kiloHertz is 20 and
    // tenHertz 0, and the word is {0x00, 0x20, 0x65, 0x14}.
    const int unitsTenths = wholePart(roundHalfEven(belowTens * 100000) / 10000);
    // Formatting with no decimals absorbs the binary error of 65.2 - 65, which is not exactly 0.2,
    // so the product becomes 2000 rather than 1999.99...
    const double belowTenths = readBack(formatFixed((belowTens * 10 - unitsTenths) * 10000, 0));
    const int kiloHertz = wholePart(belowTenths / 100);
    const int tenHertz = static_cast<int>(roundHalfEven(belowTenths - 100 * kiloHertz));
    return {packedByte(tenHertz), packedByte(kiloHertz), packedByte(unitsTenths),
            packedByte(hundredsTens)};
}

double decodeFrequency(const FrequencyWord& word) {
    const double f =
        ((unpacked(word[2]) / 10.0 + unpacked(word[3]) * 10.0) + unpacked(word[1]) / 1000.0) +
        unpacked(word[0]) / 100000.0;
    // e.g. {0x00, 0x20, 0x65, 0x14} unpacks to 14 * 10 + 65 / 10 + 20 / 1000 + 0, which is 146.52
    // up to binary rounding; the text round trips remove that rounding.
    return readBack(formatFrequency(readBack(shortestText(f))));
}

std::optional<QtDqtWord> encodeQtDqt(double position, const QtDqtCatalogue& catalogue) {
    if (position == 0 || position == -1) {
        return QtDqtWord{0xFF, 0xFF};
    }
    // The negated range test also refuses NaN, for which both comparisons are false.
    const double index = roundHalfEven(position);
    if (!(index >= 0 && index <= kQtDqtLast)) {
        return std::nullopt;
    }
    const std::string_view code = catalogue.codes[static_cast<std::size_t>(index)];
    // The first two characters of the code text form the high pair and the next two the low pair;
    // a text of two characters or fewer gives a low pair of 0.
    int high = leadingNumber(code.substr(0, 2));
    if (index >= kDqtShiftedFirst) {
        high += kShiftedPairOffset;
    }
    const int low = leadingNumber(code.substr(std::min<std::size_t>(2, code.size()), 2));
    const auto packedHigh = packedIfByte(high);
    const auto packedLow = packedIfByte(low);
    if (!packedHigh || !packedLow) {
        return std::nullopt;
    }
    return QtDqtWord{*packedLow, *packedHigh};
}

std::optional<int> decodeQtDqt(const QtDqtWord& word, const QtDqtCatalogue& catalogue) {
    int high = unpacked(word[1]);
    const int low = unpacked(word[0]);
    // This runs before the shift test; otherwise a 0xFF high byte, unpacked to 165, would be taken
    // as shifted and become 135.
    if (high == kNoDigitPair || low == kNoDigitPair) {
        return std::nullopt;
    }
    if (high >= kShiftedPairLeast) {
        high -= kShiftedPairOffset;
    }
    return ConverQTDQT(catalogue, twoDigits(high) + twoDigits(low));
}

} // namespace norvel
