#pragma once

#include "config/private_profile.h"
#include "config/user_settings.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

namespace norvel {

// How the windows look. System is shown as Light or Dark, as the system is.
enum class Theme { System, Light, Dark, HighContrast };

inline constexpr Theme kThemes[] = {Theme::System, Theme::Light, Theme::Dark, Theme::HighContrast};

// Texts are meant to stand out this much from what they are drawn on (WCAG AA).
inline constexpr double kReadableContrast = 4.5;

// "Theme" of the section "Setting", as written.
QString themeKeyText(Theme theme);
// The theme a key text names, without regard to case; nullopt for anything else.
std::optional<Theme> themeFromKeyText(const QString& text);
// The chosen theme: System when the key is missing or names none. Written only when the user
// chooses another, so the section's other saves keep their keys.
Theme loadTheme(const PrivateProfile& configFile);
ProfileEntry themeEntry(Theme theme);

// The theme to draw: System becomes Dark or Light.
Theme shownTheme(Theme chosen, bool systemPrefersDark);

// The palette of a shown theme, for the Fusion style.
QPalette themePalette(Theme shown);

// The configured colours as a shown theme draws them: as configured in Light, and in Dark and
// High Contrast, dark backgrounds of the same hues with texts readable on them.
Colours themedColours(const Colours& configured, Theme shown);

// The contrast ratio of two colours, 1 to 21, as WCAG defines it.
double contrastRatio(const QColor& first, const QColor& second);

} // namespace norvel
