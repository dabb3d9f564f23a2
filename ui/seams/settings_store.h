#pragma once

#include "config/private_profile.h"
#include "config/switch_setting.h"

namespace norvel {

// The configuration file as the window's parts see it: the section "Setting" stored after a
// saved setting changed, a port's device kept, and the file read as it is now.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual void saveSettings() = 0;
    // Sets `portKey` ("COM1" to "COM16") of the section "Ports"; false when it was not written.
    [[nodiscard]] virtual bool savePortDevice(const QString& portKey, const QString& device) = 0;
    // One option of the section "Setting" alone, as it now stands.
    virtual void saveOption(const ProfileEntry& entry) = 0;
    void saveSwitch(const QString& key, bool on) { saveOption(switchEntry(key, on)); }
    virtual const PrivateProfile& configFile() const = 0;
};

} // namespace norvel
