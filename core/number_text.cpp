#include "core/number_text.h"

#include "core/channel_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace norvel {

namespace {

constexpr double kTenHertzPerMHz = 100000.0;
constexpr double k446Offset = 0.00625;

// Fixed notation of the largest double needs 309 digits besides sign, point and decimals.
constexpr int kLongestIntegerPart = 320;

std::string toChars(double value, std::chars_format format, int precision) {
    std::string text(kLongestIntegerPart + static_cast<std::size_t>(std::max(precision, 0)), '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    text.resize(result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - text.data()) : 0);
    return text;
}

// from_chars leaves the value alone when it is out of range; tell overflow from underflow.
double outOfRangeValue(std::string_view text) {
    const auto exponent = text.find_first_of("eE");
    const bool overflows =
        exponent != std::string_view::npos
            ? text.substr(exponent + 1).front() != '-'
            : text.substr(0, text.find('.')).find_first_of("123456789") != std::string_view::npos;
    const double magnitude = overflows ? std::numeric_limits<double>::infinity() : 0.0;
    return text.front() == '-' ? -magnitude : magnitude;
}

} // namespace

std::string shortestText(double value) {
    return toChars(value, std::chars_format::general, 15);
}

std::string formatFixed(double value, int decimals) {
    return toChars(value, std::chars_format::fixed, decimals);
}

std::string formatFrequency(double mhz) {
    std::string text = formatFixed(std::fabs(mhz), 5);
    if (!std::isfinite(mhz)) {
        return std::signbit(mhz) ? "-" + text : text;
    }
    const auto integerDigits = text.find('.');
    if (integerDigits < 3) {
        text.insert(0, 3 - integerDigits, '0');
    }
    const bool showsNonZero = text.find_first_of("123456789") != std::string::npos;
    return mhz < 0 && showsNonZero ? "-" + text : text;
}

std::string formatTone(const std::string& displayText) {
    const auto value = readNumber(displayText);
    return value && std::isfinite(*value) ? formatFixed(*value, 1) : displayText;
}

std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (ptr != end || text.empty()) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return outOfRangeValue(text);
    }
    return error == std::errc{} ? std::optional(value) : std::nullopt;
}

std::optional<double> parseFrequencyText(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool onlyDigitsAndPoints =
        std::all_of(text.begin(), text.end(), [&](char c) { return isDigit(c) || c == '.'; });
    const bool hasDigit = std::any_of(text.begin(), text.end(), isDigit);
    if (!onlyDigitsAndPoints || !hasDigit || std::count(text.begin(), text.end(), '.') > 1) {
        return std::nullopt;
    }
    return readNumber(text);
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1;
    }
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::optional<double> snapToRaster(double mhz, bool band446) {
    const double offset = band446 ? k446Offset : 0.0;
    const double tenHertz = roundHalfEven((mhz - offset) * kTenHertzPerMHz);
    // The count of 10 Hz units is a 32-bit integer; NaN fails both comparisons.
    const bool fits = tenHertz >= std::numeric_limits<std::int32_t>::min() &&
                      tenHertz <= std::numeric_limits<std::int32_t>::max();
    if (!fits) {
        return std::nullopt;
    }
    const double steps = roundHalfEven(tenHertz / kFreStep);
    return steps * kFreStepMHz + offset;
}

} // namespace norvel
