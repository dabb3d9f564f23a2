#pragma once

#include "config/private_profile.h"

#include <QString>

namespace norvel {

// "CheckModel": read the radio before each write, keep its content and ask before writing
// over another model.
inline const QString kCheckModelKey = QStringLiteral("CheckModel");
// "VerifyWrite": the window reads each written radio back.
inline const QString kVerifyWriteKey = QStringLiteral("VerifyWrite");
// "PMR446Channels16": the 446 band holds all 16 PMR446 channels (446.00625-446.19375 MHz), not
// the first 8.
inline const QString kPmr446Channels16Key = QStringLiteral("PMR446Channels16");
// "CheckBeforeWrite": the window checks the programming against the channel sets before each
// write.
inline const QString kCheckBeforeWriteKey = QStringLiteral("CheckBeforeWrite");

// A switch of the section "Setting", kept as "True" or "False": off unless the key reads as
// true. Only a change of the switch writes its key, so the section's other saves keep theirs.
bool loadSwitchSetting(const PrivateProfile& configFile, const QString& key);
ProfileEntry switchEntry(const QString& key, bool on);

} // namespace norvel
