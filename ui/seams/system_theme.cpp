#include "ui/seams/system_theme.h"

#include <QPalette>
#include <QSettings>

namespace norvel {

bool systemPrefersDark(const QPalette& desktopPalette) {
#ifdef Q_OS_WIN
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                       "Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant appsUseLight = personalize.value(QStringLiteral("AppsUseLightTheme"));
    if (appsUseLight.isValid())
        return appsUseLight.toInt() == 0;
#endif
    return desktopPalette.color(QPalette::Window).lightnessF() < 0.5;
}

} // namespace norvel
