#include "config/user_settings.h"

#include "config/value_conversions.h"

#include <cmath>

namespace norvel {

namespace {

const QString kSetting = QStringLiteral("Setting");

QString readSetting(const ProfileSection& setting, const char* key, const QString& fallback,
                    int width) {
    return setting.read(QString::fromLatin1(key), fallback, width);
}

// A colour outside 24 bits cannot be shown; it keeps its built-in colour rather than
// turning into some other colour or into a first start.
bool readColour(const ProfileSection& setting, const char* key, const char* fallback,
                std::uint32_t& colour) {
    const auto value = toDouble(readSetting(setting, key, fallback, 8));
    if (!value) {
        return false;
    }
    const double rounded = std::nearbyint(*value);
    if (rounded >= 0 && rounded <= 0xFFFFFF) {
        colour = static_cast<std::uint32_t>(rounded);
    }
    return true;
}

bool readBoolean(const ProfileSection& setting, const char* key, const char* fallback, bool& flag) {
    const auto value = toBoolean(readSetting(setting, key, fallback, 5));
    if (value) {
        flag = *value;
    }
    return value.has_value();
}

bool readInteger(const ProfileSection& setting, const char* key, const char* fallback, int width,
                 int& number) {
    const auto value = toInteger16(readSetting(setting, key, fallback, width));
    if (value) {
        number = *value;
    }
    return value.has_value();
}

bool loadSwitches(const ProfileSection& setting, UserSettings& settings) {
    if (!readBoolean(setting, "ValLegal", "True", settings.valLegal)) {
        return false;
    }
    settings.overFreFont = readSetting(setting, "OverFreFont", QStringLiteral("True"), 5);
    return readBoolean(setting, "NotLimitedModel", "False", settings.notLimitedModel);
}

// Any language other than Chinese is English.
bool loadLanguage(const ProfileSection& setting, UserSettings& settings) {
    int language = 0;
    if (!readInteger(setting, "Language", "a", 1, language)) {
        return false;
    }
    settings.language = language == 1 ? 1 : 2;
    return true;
}

bool loadComPort(const ProfileSection& setting, UserSettings& settings) {
    settings.comText = readSetting(setting, "COM", QStringLiteral("1"), 2);
    const auto port = toInteger16(settings.comText);
    if (port) {
        settings.comPort = *port;
    }
    return port.has_value();
}

// Any value other than 0 and 1 checks the box.
bool loadFreEqual(const ProfileSection& setting, UserSettings& settings) {
    int freEqual = 1;
    if (!readInteger(setting, "FreEqual", "1", 1, freEqual)) {
        return false;
    }
    settings.freEqual = freEqual == 0 ? 0 : 1;
    return true;
}

void loadFromValLegal(const ProfileSection& setting, const QString& defaultPath,
                      UserSettings& settings) {
    const bool loaded = loadSwitches(setting, settings) && loadLanguage(setting, settings) &&
                        loadComPort(setting, settings) &&
                        readInteger(setting, "Model", "1", 2, settings.model);
    if (loaded) {
        settings.path = readSetting(setting, "Path", defaultPath, 299);
    }
    settings.typeMismatch = !(loaded && loadFreEqual(setting, settings));
}

} // namespace

bool overFreFontIsOn(const QString& overFreFont) {
    // Text that is no Boolean keeps the warning colour on, the key's own default, so an
    // out-of-band frequency is marked instead of refused.
    return toBoolean(overFreFont).value_or(true);
}

Colours loadColours(const ProfileSnapshot& config, bool* typeMismatch) {
    const ProfileSection setting = config.section(kSetting);
    Colours colours;
    const bool read = readColour(setting, "ColorFull", "&HCADCEC", colours.full) &&
                      readColour(setting, "ColorTextText", "&HCADCE7", colours.textText) &&
                      readColour(setting, "ColorText", "&HCACEDF", colours.text) &&
                      readColour(setting, "ColorHint", "&H0000FF", colours.hint) &&
                      readColour(setting, "ColorBlack", "&H000000", colours.black);
    if (typeMismatch) {
        *typeMismatch = !read;
    }
    return colours;
}

void refreshColours(const PrivateProfile& configFile, Colours& colours) {
    const ProfileSection setting = configFile.snapshot().section(kSetting);
    readColour(setting, "ColorFull", "&HCADCEC", colours.full);
    readColour(setting, "ColorTextText", "&HCADCE7", colours.textText);
    readColour(setting, "ColorText", "&HCACEDF", colours.text);
    readColour(setting, "ColorHint", "&H0000FF", colours.hint);
    readColour(setting, "ColorBlack", "&H000000", colours.black);
}

QString loadFilePath(const PrivateProfile& configFile, const QString& defaultPath) {
    return readSetting(configFile.snapshot().section(kSetting), "Path", defaultPath, 299);
}

UserSettings loadUserSettings(const ProfileSnapshot& config, const QString& defaultPath) {
    UserSettings settings;
    bool colourMismatch = false;
    settings.colours = loadColours(config, &colourMismatch);
    if (colourMismatch) {
        settings.typeMismatch = true;
        return settings;
    }
    loadFromValLegal(config.section(kSetting), defaultPath, settings);
    return settings;
}

Colours loadColours(const PrivateProfile& configFile, bool* typeMismatch) {
    return loadColours(configFile.snapshot(), typeMismatch);
}

UserSettings loadUserSettings(const PrivateProfile& configFile, const QString& defaultPath) {
    return loadUserSettings(configFile.snapshot(), defaultPath);
}

void loadSettingsFromValLegal(const PrivateProfile& configFile, const QString& defaultPath,
                              UserSettings& settings) {
    loadFromValLegal(configFile.snapshot().section(kSetting), defaultPath, settings);
}

} // namespace norvel
