#pragma once

#include "config/private_profile.h"

#include <QString>

namespace norvel {

// What every save of the section "Setting" stores.
struct SavedSettings {
    int language = 1;
    int comPort = 1;
    QString filePath;
    int model = -1; // position in the model list, -1 when none is selected
    bool valLegal = true;
};

// The writes of the section "Setting", each in its fixed key order. A key that cannot be
// written (a read-only file) is skipped and the others are still tried; false when any was.
[[nodiscard]] bool saveUserSettings(const PrivateProfile& configFile,
                                    const SavedSettings& settings);
[[nodiscard]] bool writeFirstStartSettings(const PrivateProfile& configFile, int language);
[[nodiscard]] bool writeExitSettings(const PrivateProfile& configFile,
                                     const QString& workingFilePath, bool freEqual);

} // namespace norvel
