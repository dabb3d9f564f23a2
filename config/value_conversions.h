#pragma once

#include <QString>
#include <optional>

namespace norvel {

// The conversions the configuration files use. nullopt is a type mismatch.

// A whole or decimal number rounded half to even into -32768..32767; blanks around it allowed.
std::optional<int> toInteger16(const QString& text);

// "True"/"False" in any letter case, or a number (0 = false, anything else true).
std::optional<bool> toBoolean(const QString& text);

// A decimal number, or "&H" followed by hexadecimal digits (a colour such as "&HCADCEC").
std::optional<double> toDouble(const QString& text);

} // namespace norvel
