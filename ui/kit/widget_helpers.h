#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace norvel {

// The configuration keeps colours as 0x00BBGGRR, red in the low byte.
QColor colourFromBgr(std::uint32_t bgr);

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Selects `position` the way a list-only drop-down does: -1 clears the selection, a
// position the list does not hold is refused. False when refused.
bool setListPosition(QComboBox* list, int position);

// A table value as a list position: rounded half to even into 16 bits, or nullopt when
// it does not fit.
std::optional<int> toListPosition(double value);

// The number in a frequency box, nullopt when the text is not a number.
std::optional<double> frequencyValue(const QLineEdit* box);

} // namespace norvel
