#include "ui/dialogs/dialog_background.h"

#include "ui/kit/widget_helpers.h"

#include <QWidget>

namespace norvel {

void applyDialogBackground(QWidget* dialog, std::uint32_t colorFull,
                           const QList<QWidget*>& controls) {
    const QColor full = colourFromBgr(colorFull);
    setPaletteColour(dialog, QPalette::Window, full);
    for (QWidget* control : controls) {
        setPaletteColour(control, QPalette::Window, full);
        setPaletteColour(control, QPalette::Button, full);
    }
}

} // namespace norvel
