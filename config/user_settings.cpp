#include "config/user_settings.h"

#include "config/value_conversions.h"

#include <cmath>

namespace norvel {

namespace {

const QString kSetting = QStringLiteral("Setting");

QString readSetting(const PrivateProfile& configFile, const char* key, const QString& fallback,
                    int width) {
    return configFile.read(kSetting, QString::fromLatin1(key), fallback, width);
}

// A colour outside 24 bits cannot be shown; it keeps its built-in colour rather than
// turning into some other colour or into a first start.
bool readColour(const PrivateProfile& configFile, const char* key, const char* fallback,
                std::uint32_t& colour) {
    const auto value = toDouble(readSetting(configFile, key, fallback, 8));
    if (!value) {
        return false;
    }
    const double rounded = std::nearbyint(*value);
    if (rounded >= 0 && rounded <= 0xFFFFFF) {
        colour = static_cast<std::uint32_t>(rounded);
    }
    return true;
}

bool readBoolean(const PrivateProfile& configFile, const char* key, const char* fallback,
                 bool& flag) {
    const auto value = toBoolean(readSetting(configFile, key, fallback, 5));
    if (value) {
        flag = *value;
    }
    return value.has_value();
}

bool readInteger(const PrivateProfile& configFile, const char* key, const char* fallback, int width,
                 int& number) {
    const auto value = toInteger16(readSetting(configFile, key, fallback, width));
    if (value) {
        number = *value;
    }
    return value.has_value();
}

bool loadSwitches(const PrivateProfile& configFile, UserSettings& settings) {
    if (!readBoolean(configFile, "ValLegal", "True", settings.valLegal)) {
        return false;
    }
    settings.overFreFont = readSetting(configFile, "OverFreFont", QStringLiteral("True"), 5);
    return readBoolean(configFile, "NotLimitedModel", "False", settings.notLimitedModel);
}

// Any language other than Chinese is English.
bool loadLanguage(const PrivateProfile& configFile, UserSettings& settings) {
    int language = 0;
    if (!readInteger(configFile, "Language", "a", 1, language)) {
        return false;
    }
    settings.language = language == 1 ? 1 : 2;
    return true;
}

bool loadComPort(const PrivateProfile& configFile, UserSettings& settings) {
    settings.comText = readSetting(configFile, "COM", QStringLiteral("1"), 2);
    const auto port = toInteger16(settings.comText);
    if (port) {
        settings.comPort = *port;
    }
    return port.has_value();
}

// Any value other than 0 and 1 checks the box.
bool loadFreEqual(const PrivateProfile& configFile, UserSettings& settings) {
    int freEqual = 1;
    if (!readInteger(configFile, "FreEqual", "1", 1, freEqual)) {
        return false;
    }
    settings.freEqual = freEqual == 0 ? 0 : 1;
    return true;
}

} // namespace

bool overFreFontIsOn(const QString& overFreFont) {
    // Text that is no Boolean keeps the warning colour on, the key's own default, so an
    // out-of-band frequency is marked instead of refused.
    return toBoolean(overFreFont).value_or(true);
}

Colours loadColours(const PrivateProfile& configFile, bool* typeMismatch) {
    Colours colours;
    const bool read = readColour(configFile, "ColorFull", "&HCADCEC", colours.full) &&
                      readColour(configFile, "ColorTextText", "&HCADCE7", colours.textText) &&
                      readColour(configFile, "ColorText", "&HCACEDF", colours.text) &&
                      readColour(configFile, "ColorHint", "&H0000FF", colours.hint) &&
                      readColour(configFile, "ColorBlack", "&H000000", colours.black);
    if (typeMismatch) {
        *typeMismatch = !read;
    }
    return colours;
}

void refreshColours(const PrivateProfile& configFile, Colours& colours) {
    readColour(configFile, "ColorFull", "&HCADCEC", colours.full);
    readColour(configFile, "ColorTextText", "&HCADCE7", colours.textText);
    readColour(configFile, "ColorText", "&HCACEDF", colours.text);
    readColour(configFile, "ColorHint", "&H0000FF", colours.hint);
    readColour(configFile, "ColorBlack", "&H000000", colours.black);
}

QString loadFilePath(const PrivateProfile& configFile, const QString& defaultPath) {
    return readSetting(configFile, "Path", defaultPath, 299);
}

void loadSettingsFromValLegal(const PrivateProfile& configFile, const QString& defaultPath,
                              UserSettings& settings) {
    const bool loaded = loadSwitches(configFile, settings) && loadLanguage(configFile, settings) &&
                        loadComPort(configFile, settings) &&
                        readInteger(configFile, "Model", "1", 2, settings.model);
    if (loaded) {
        settings.path = loadFilePath(configFile, defaultPath);
    }
    settings.typeMismatch = !(loaded && loadFreEqual(configFile, settings));
}

UserSettings loadUserSettings(const PrivateProfile& configFile, const QString& defaultPath) {
    UserSettings settings;
    bool colourMismatch = false;
    settings.colours = loadColours(configFile, &colourMismatch);
    if (colourMismatch) {
        settings.typeMismatch = true;
        return settings;
    }
    loadSettingsFromValLegal(configFile, defaultPath, settings);
    return settings;
}

} // namespace norvel
