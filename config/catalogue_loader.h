#pragma once

#include "config/private_profile.h"
#include "core/catalogue.h"
#include "core/function_settings.h"

#include <QString>

namespace norvel {

// Each loader reads its keys from one snapshot; the forms taking a file read a snapshot of
// the file as it is now.

// Section "QTDQT" keys 0..204 (width 4, default the key) into codes.
void loadQtDqtCodes(const ProfileSnapshot& qtdqt, QtDqtCatalogue& catalogue);
void loadQtDqtCodes(const PrivateProfile& qtdqtFile, QtDqtCatalogue& catalogue);
// Section "QTDQTList" keys 1..204 (width 8, default the key) into shows.
void loadQtDqtShows(const ProfileSnapshot& qtdqt, QtDqtCatalogue& catalogue);
void loadQtDqtShows(const PrivateProfile& qtdqtFile, QtDqtCatalogue& catalogue);

// Section "Model": the models with band captions. Damaged values never read outside the
// table; see the definition for how each kind of damage is handled.
std::vector<RadioModel> loadModels(const ProfileSnapshot& config);
std::vector<RadioModel> loadModels(const PrivateProfile& configFile);

struct Titles {
    QString chsTitle, engTitle, chsVer, engVer, chsRelease, engRelease;
};
// Section "Title", width 49, with the built-in defaults.
Titles loadTitles(const ProfileSnapshot& config);
Titles loadTitles(const PrivateProfile& configFile);

// Section "Default", width 1: the six default list positions.
FunctionSettings loadDefaults(const ProfileSnapshot& config);
FunctionSettings loadDefaults(const PrivateProfile& configFile);

// Both files of a settings folder: "Config_Ravel.ini" and "QTDQT_Ravel.ini".
struct SettingsFiles {
    explicit SettingsFiles(const QString& settingDir);
    PrivateProfile config;
    PrivateProfile qtdqt;
};

// Everything the encoder and decoder need, loaded in start-up order.
Catalogue loadCatalogue(const ProfileSnapshot& config, const ProfileSnapshot& qtdqt);
Catalogue loadCatalogue(const SettingsFiles& files);

} // namespace norvel
