#include "ui/app/theme_switch.h"

#include "ui/kit/window_settings.h"
#include "ui/seams/settings_store.h"
#include "ui/seams/system_theme.h"
#include "ui/window/frm_main.h"

#include <QApplication>
#include <QStyle>

namespace norvel {
namespace {

// The palette the desktop gave the program, before any theme replaced it.
const QPalette& desktopPalette() {
    static const QPalette palette = QGuiApplication::palette();
    return palette;
}

} // namespace

ThemeSwitch::ThemeSwitch(WindowSettings& settings, frmMain& window, SettingsStore& store)
    : settings_(settings), window_(window), store_(store) {
    desktopPalette();
}

void ThemeSwitch::load() {
    chosen_ = loadTheme(store_.configFile());
    apply();
}

void ThemeSwitch::choose(Theme theme) {
    if (theme == chosen_)
        return;
    chosen_ = theme;
    store_.saveOption(themeEntry(theme));
    apply();
}

void ThemeSwitch::apply() {
    const Theme shown = shownTheme(chosen_, systemPrefersDark(desktopPalette()));
    if (QApplication::style()->name() != QLatin1String("fusion"))
        QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(themePalette(shown));
    window_.commandBars().checkTheme(chosen_);
    if (shown == settings_.shownTheme)
        return;
    settings_.shownTheme = shown;
    settings_.showColours(settings_.configuredColours);
    window_.recolour();
}

} // namespace norvel
