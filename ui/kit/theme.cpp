#include "ui/kit/theme.h"

#include "ui/kit/widget_helpers.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace norvel {
namespace {

const QStringList kKeyTexts = {QStringLiteral("System"), QStringLiteral("Light"),
                               QStringLiteral("Dark"), QStringLiteral("HighContrast")};

// The roles a palette gives its own colours; every other role follows from these.
struct PaletteColours {
    QRgb window, windowText, base, alternateBase, text, button, buttonText, highlight,
        highlightedText, toolTipBase, toolTipText, link, linkVisited, disabledText;
};

// Light keeps Fusion's look, with disabled texts dark enough to read on the configured
// beige, since the port dialog shows absent devices that way.
constexpr PaletteColours kLight{0xEFEFEF, 0x000000, 0xFFFFFF, 0xF7F7F7, 0x000000,
                                0xEFEFEF, 0x000000, 0x30609A, 0xFFFFFF, 0xFFFFDC,
                                0x000000, 0x0645AD, 0x5A2C8E, 0x595959};
constexpr PaletteColours kDark{0x2B2B2B, 0xE6E6E6, 0x1E1E1E, 0x262626, 0xE6E6E6,
                               0x353535, 0xE6E6E6, 0x2F65B8, 0xFFFFFF, 0x3A3A3A,
                               0xE6E6E6, 0x8AB4F8, 0xC58AF9, 0xA6A6A6};
// Fusion outlines boxes and buttons in a darker window colour, which black hides: boxes and
// buttons are a shade lighter than the window instead.
constexpr PaletteColours kHighContrast{0x000000, 0xFFFFFF, 0x1A1A1A, 0x262626, 0xFFFFFF,
                                       0x1A1A1A, 0xFFFFFF, 0xFFFF00, 0x000000, 0x000000,
                                       0xFFFFFF, 0x00FFFF, 0xFF80FF, 0xC0C0C0};

QPalette paletteOf(const PaletteColours& colours) {
    QPalette palette(QColor::fromRgb(colours.button), QColor::fromRgb(colours.window));
    const auto set = [&palette](QPalette::ColorRole role, QRgb colour) {
        palette.setColor(QPalette::All, role, QColor::fromRgb(colour));
    };
    set(QPalette::Window, colours.window);
    set(QPalette::WindowText, colours.windowText);
    set(QPalette::Base, colours.base);
    set(QPalette::AlternateBase, colours.alternateBase);
    set(QPalette::Text, colours.text);
    set(QPalette::Button, colours.button);
    set(QPalette::ButtonText, colours.buttonText);
    set(QPalette::BrightText, colours.highlightedText);
    set(QPalette::Highlight, colours.highlight);
    set(QPalette::HighlightedText, colours.highlightedText);
    set(QPalette::ToolTipBase, colours.toolTipBase);
    set(QPalette::ToolTipText, colours.toolTipText);
    set(QPalette::Link, colours.link);
    set(QPalette::LinkVisited, colours.linkVisited);
    set(QPalette::PlaceholderText, colours.disabledText);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor::fromRgb(colours.disabledText));
    return palette;
}

std::uint32_t bgrFromColour(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.red()) |
           static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

// A background of the configured hue at `lightness`: the lightness tells the window, channels
// in use and empty channels apart, as the configured colours do in Light.
QColor darkBackground(std::uint32_t configured, float lightness) {
    const QColor colour = colourFromBgr(configured);
    return QColor::fromHslF(std::max(colour.hslHueF(), 0.0f), colour.hslSaturationF() * 0.5f,
                            lightness);
}

// A text of the same hue, made lighter until it reads on every background.
QColor lightText(const QColor& configured, std::initializer_list<QColor> backgrounds,
                 float startLightness) {
    const float hue = std::max(configured.hslHueF(), 0.0f);
    const float saturation = configured.hslSaturationF();
    for (float lightness = startLightness; lightness < 1.0f; lightness += 0.02f) {
        const QColor text = QColor::fromHslF(hue, saturation, lightness);
        const bool readable =
            std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& background) {
                return contrastRatio(text, background) >= kReadableContrast;
            });
        if (readable)
            return text;
    }
    return Qt::white;
}

// Lightness of the window, of channels in use and of empty channels on a dark theme.
struct DarkLevels {
    float window, inUse, empty, text, warning;
};

Colours darkColours(const Colours& configured, const DarkLevels& levels, const QColor& base) {
    const QColor window = darkBackground(configured.full, levels.window);
    const QColor inUse = darkBackground(configured.textText, levels.inUse);
    const QColor empty = darkBackground(configured.text, levels.empty);
    const auto text = [&](std::uint32_t colour, float lightness) {
        return bgrFromColour(
            lightText(colourFromBgr(colour), {window, inUse, empty, base}, lightness));
    };
    Colours themed;
    themed.full = bgrFromColour(window);
    themed.textText = bgrFromColour(inUse);
    themed.text = bgrFromColour(empty);
    themed.hint = text(configured.hint, levels.warning);
    themed.black = text(configured.black, levels.text);
    return themed;
}

double channelLuminance(int value) {
    const double share = value / 255.0;
    return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * channelLuminance(colour.red()) + 0.7152 * channelLuminance(colour.green()) +
           0.0722 * channelLuminance(colour.blue());
}

} // namespace

QString themeKeyText(Theme theme) {
    return kKeyTexts.at(static_cast<int>(theme));
}

std::optional<Theme> themeFromKeyText(const QString& text) {
    for (Theme theme : kThemes) {
        if (themeKeyText(theme).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return theme;
    }
    return std::nullopt;
}

Theme loadTheme(const PrivateProfile& configFile) {
    const QString text = configFile.read(QStringLiteral("Setting"), QStringLiteral("Theme"),
                                         themeKeyText(Theme::System), 20);
    return themeFromKeyText(text).value_or(Theme::System);
}

ProfileEntry themeEntry(Theme theme) {
    return {QStringLiteral("Setting"), QStringLiteral("Theme"), themeKeyText(theme)};
}

Theme shownTheme(Theme chosen, bool systemPrefersDark) {
    if (chosen != Theme::System)
        return chosen;
    return systemPrefersDark ? Theme::Dark : Theme::Light;
}

QPalette themePalette(Theme shown) {
    switch (shown) {
    case Theme::Dark:
        return paletteOf(kDark);
    case Theme::HighContrast:
        return paletteOf(kHighContrast);
    default:
        return paletteOf(kLight);
    }
}

Colours themedColours(const Colours& configured, Theme shown) {
    switch (shown) {
    case Theme::Dark:
        return darkColours(configured, {0.16f, 0.22f, 0.11f, 0.90f, 0.70f},
                           themePalette(shown).color(QPalette::Base));
    case Theme::HighContrast:
        return darkColours(configured, {0.0f, 0.16f, 0.0f, 1.0f, 0.80f},
                           themePalette(shown).color(QPalette::Base));
    default:
        return configured;
    }
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace norvel
