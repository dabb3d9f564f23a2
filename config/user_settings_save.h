#pragma once

#include "config/private_profile.h"

#include <QString>
#include <vector>

namespace norvel {

// What every save of the section "Setting" stores.
struct SavedSettings {
    int language = 1;
    int comPort = 1;
    QString filePath;
    int model = -1; // position in the model list, -1 when none is selected
    bool valLegal = true;
};

// The keys each write of the section "Setting" sets, in their fixed order.
std::vector<ProfileEntry> savedSettingsEntries(const SavedSettings& settings);
std::vector<ProfileEntry> firstStartEntries(int language);
std::vector<ProfileEntry> exitEntries(const QString& workingFilePath, bool freEqual);

} // namespace norvel
