#include "ui/kit/widget_helpers.h"

#include "core/function_settings.h"
#include "core/number_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <limits>

namespace norvel {

QColor colourFromBgr(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

bool setListPosition(QComboBox* list, int position) {
    int selected = list->currentIndex();
    if (!selectListPosition(selected, position, list->count()))
        return false;
    list->setCurrentIndex(selected);
    return true;
}

std::optional<int> toListPosition(double value) {
    const double rounded = roundHalfEven(value);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<double> frequencyValue(const QLineEdit* box) {
    return parseFrequencyText(box->text().toStdString());
}

} // namespace norvel
