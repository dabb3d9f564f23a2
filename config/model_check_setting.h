#pragma once

#include "config/private_profile.h"

namespace norvel {

// "CheckModel" of the section "Setting": read the radio before each write, keep its content
// and ask before writing over another model. Off unless the key reads as true. Only a change
// of the option writes the key, so the section's other saves keep their keys.
bool loadModelCheckSetting(const PrivateProfile& configFile);
ProfileEntry modelCheckEntry(bool checkModel);

} // namespace norvel
