#pragma once

#include <QList>
#include <cstdint>

class QWidget;

namespace norvel {

// Gives `dialog` the configured full colour `colorFull` (0x00BBGGRR) as its background,
// and `controls` the same as their background and button colour.
void applyDialogBackground(QWidget* dialog, std::uint32_t colorFull,
                           const QList<QWidget*>& controls);

} // namespace norvel
