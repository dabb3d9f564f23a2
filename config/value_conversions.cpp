#include "config/value_conversions.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <limits>

namespace norvel {

namespace {

// Plain decimal notation with an optional sign and exponent; nothing else that a C
// library would take ("inf", "nan", hexadecimal floats).
std::optional<double> decimalNumber(const QString& text) {
    static const QRegularExpression decimal(
        QStringLiteral(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// "&H" and one to eight hexadecimal digits, taken as an unsigned number.
std::optional<double> hexNumber(const QString& text) {
    static const QRegularExpression hex(QStringLiteral("^&[hH]([0-9A-Fa-f]{1,8})$"));
    const auto match = hex.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return static_cast<double>(match.captured(1).toUInt(nullptr, 16));
}

} // namespace

std::optional<int> toInteger16(const QString& text) {
    const auto number = decimalNumber(text);
    if (!number) {
        return std::nullopt;
    }
    // The default rounding mode rounds halves to the even neighbour.
    const double rounded = std::nearbyint(*number);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

std::optional<bool> toBoolean(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    const auto number = toDouble(trimmed);
    return number ? std::optional(*number != 0.0) : std::nullopt;
}

std::optional<double> toDouble(const QString& text) {
    const auto hex = hexNumber(text);
    return hex ? hex : decimalNumber(text);
}

} // namespace norvel
