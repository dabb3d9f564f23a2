#pragma once

#include "config/private_profile.h"

namespace norvel {

// "CheckModel" of the section "Setting": read the radio before each write, keep its content
// and ask before writing over another model.
inline const QString kCheckModelKey = QStringLiteral("CheckModel");
// "VerifyWrite" of the section "Setting": the window reads each written radio back.
inline const QString kVerifyWriteKey = QStringLiteral("VerifyWrite");

// A switch of the section "Setting", kept as "True" or "False": off unless the key reads as
// true. Only a change of the switch writes its key, so the section's other saves keep theirs.
bool loadSwitchSetting(const PrivateProfile& configFile, const QString& key);
ProfileEntry switchEntry(const QString& key, bool on);

} // namespace norvel
