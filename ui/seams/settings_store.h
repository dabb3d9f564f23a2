#pragma once

#include "config/private_profile.h"

namespace norvel {

// The configuration file as the window's parts see it: the section "Setting" stored after a
// saved setting changed, a port's device kept, and the file read as it is now.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual void saveSettings() = 0;
    // Sets `portKey` ("COM1" to "COM16") of the section "Ports"; false when it was not written.
    [[nodiscard]] virtual bool savePortDevice(const QString& portKey, const QString& device) = 0;
    // One switch of the section "Setting" alone, as the option now stands.
    virtual void saveSwitch(const QString& key, bool on) = 0;
    virtual const PrivateProfile& configFile() const = 0;
};

} // namespace norvel
