#include "core/squelch_code.h"

#include "core/number_text.h"

#include <cmath>
#include <cstdio>

namespace norvel {

namespace {

// Tone lists round to a tenth of a hertz.
constexpr double kToneTolerance = 0.05;
constexpr std::size_t kDcsTextSize = 5; // "D023N"

std::optional<SquelchCode> readTone(std::string_view text) {
    const auto hz = readNumber(text);
    if (!hz || !std::isfinite(*hz) || *hz <= 0) {
        return std::nullopt;
    }
    return SquelchCode{SquelchCode::Kind::Tone, *hz, 0, false};
}

std::optional<SquelchCode> readDcs(std::string_view text) {
    const bool shaped =
        text.size() == kDcsTextSize && text[0] == 'D' &&
        text.substr(1, 3).find_first_not_of("0123456789") == std::string_view::npos &&
        (text[4] == 'N' || text[4] == 'I');
    if (!shaped) {
        return std::nullopt;
    }
    const int code = (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
    return SquelchCode{SquelchCode::Kind::Dcs, 0, code, text[4] == 'I'};
}

} // namespace

bool SquelchCode::operator==(const SquelchCode& other) const {
    if (kind != other.kind) {
        return false;
    }
    switch (kind) {
    case Kind::Tone:
        return std::fabs(toneHz - other.toneHz) < kToneTolerance;
    case Kind::Dcs:
        return dcsCode == other.dcsCode && inverted == other.inverted;
    default:
        return true;
    }
}

std::optional<SquelchCode> squelchCodeAt(double position, const QtDqtCatalogue& catalogue) {
    if (position == 0 || position == -1) {
        return SquelchCode{};
    }
    if (!(position >= 1 && position <= kQtDqtLast) || position != std::floor(position)) {
        return std::nullopt;
    }
    const std::string& shown = catalogue.shows[static_cast<std::size_t>(position)];
    return position <= kQtLast ? readTone(shown) : readDcs(shown);
}

SquelchCodeTable::SquelchCodeTable(const QtDqtCatalogue& catalogue) {
    for (int position = 1; position <= kQtDqtLast; ++position) {
        codes_[std::size_t(position)] = squelchCodeAt(position, catalogue);
    }
}

std::optional<int> SquelchCodeTable::positionOf(const SquelchCode& code) const {
    if (code.kind == SquelchCode::Kind::None) {
        return 0;
    }
    const bool tone = code.kind == SquelchCode::Kind::Tone;
    const int first = tone ? 1 : kQtLast + 1;
    const int last = tone ? kQtLast : kQtDqtLast;
    for (int position = first; position <= last; ++position) {
        if (codes_[std::size_t(position)] == code) {
            return position;
        }
    }
    return std::nullopt;
}

std::string dcsDigits(int code) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", code);
    return text;
}

} // namespace norvel
