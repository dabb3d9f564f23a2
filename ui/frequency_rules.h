#pragma once

#include <QString>

namespace norvel {

// Models whose band is 446 MHz have this fixed legal range.
inline constexpr double k446Low = 446.00625;
inline constexpr double k446High = 446.09375;
inline const QString k446Range = QStringLiteral("446.00625-446.09375MHz");

inline bool inside446Band(double mhz) {
    return k446Low <= mhz && mhz <= k446High;
}

} // namespace norvel
