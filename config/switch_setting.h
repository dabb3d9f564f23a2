#pragma once

#include "config/private_profile.h"

namespace norvel {

// "VerifyWrite" of the section "Setting": the window reads each written radio back.
inline const QString kVerifyWriteKey = QStringLiteral("VerifyWrite");

// A switch of the section "Setting", kept as "True" or "False": off unless the key reads as
// true. Only a change of the switch writes its key, so the section's other saves keep theirs.
bool loadSwitchSetting(const PrivateProfile& configFile, const QString& key);
[[nodiscard]] bool saveSwitchSetting(const PrivateProfile& configFile, const QString& key, bool on);

} // namespace norvel
