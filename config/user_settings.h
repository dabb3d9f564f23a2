#pragma once

#include "config/private_profile.h"

#include <QString>
#include <cstdint>

namespace norvel {

// Colours are 0x00BBGGRR, red in the low byte, as the configuration file keeps them.
struct Colours {
    std::uint32_t full = 0xCADCEC;     // "ColorFull": window, frames, labels
    std::uint32_t textText = 0xCADCE7; // "ColorTextText": grid cells of a channel in use
    std::uint32_t text = 0xCACEDF;     // "ColorText": grid cells of an empty channel
    std::uint32_t hint = 0x0000FF;     // "ColorHint": out-of-band frequency text
    std::uint32_t black = 0x000000;    // "ColorBlack": normal text
};

// Section "Setting" as loaded. `typeMismatch` is set when a converted key held something
// that is not a value of its kind (on a first start the missing "Language"): the caller
// then runs the first-start procedure. Fields after the mismatch keep their defaults.
struct UserSettings {
    Colours colours;
    bool valLegal = true;
    QString overFreFont = QStringLiteral("True");
    bool notLimitedModel = false;
    int language = 1; // 1 Simplified Chinese, 2 English
    int comPort = 1;
    QString comText = QStringLiteral("1"); // the "COM" text as read, shown in the status bar
    int model = 0; // "Model" as read: the caller selects 0 for a position past the last model
    QString path;  // "" when the key is present and empty
    int freEqual = 1;
    bool typeMismatch = false;
};

// Whether the "OverFreFont" text reads as true (warning colour mode).
bool overFreFontIsOn(const QString& overFreFont);

// Reads the five colour keys (every save reads them again).
Colours loadColours(const ProfileSnapshot& config, bool* typeMismatch = nullptr);
Colours loadColours(const PrivateProfile& configFile, bool* typeMismatch = nullptr);

// Load mode of the section "Setting"; `defaultPath` is the program folder + working file.
// The form taking a file reads a snapshot of it as it is now.
UserSettings loadUserSettings(const ProfileSnapshot& config, const QString& defaultPath);
UserSettings loadUserSettings(const PrivateProfile& configFile, const QString& defaultPath);

// The load from "ValLegal" on, leaving the colours as they are: what a first start reads
// back after writing its keys.
void loadSettingsFromValLegal(const PrivateProfile& configFile, const QString& defaultPath,
                              UserSettings& settings);

// "Path" alone: the load reads it again once the restored model has saved the settings.
QString loadFilePath(const PrivateProfile& configFile, const QString& defaultPath);

// The colour reads of a save: a key that holds no colour keeps the colour in force.
void refreshColours(const PrivateProfile& configFile, Colours& colours);

} // namespace norvel
