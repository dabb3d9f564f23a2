#pragma once

#include "config/private_profile.h"

#include <QString>

namespace norvel {

// An option of the section "Setting" that is off unless its key reads as true. Only a change
// of the option writes its key, so the section's other saves keep their keys.
bool loadSwitchSetting(const PrivateProfile& configFile, const QString& key);
[[nodiscard]] bool saveSwitchSetting(const PrivateProfile& configFile, const QString& key, bool on);

// The 446 band holds all 16 PMR446 channels (446.00625-446.19375 MHz), not the first 8.
inline const QString kPmr446Channels16Key = QStringLiteral("PMR446Channels16");
// The window checks the programming against the channel sets before each write.
inline const QString kCheckBeforeWriteKey = QStringLiteral("CheckBeforeWrite");

} // namespace norvel
