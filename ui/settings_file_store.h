#pragma once

#include "config/private_profile.h"
#include "ui/settings_store.h"

namespace norvel {

class frmMain;

// Stores the window's saved settings in the section "Setting" of the configuration file,
// reading the colours again first as every save does.
class SettingsFileStore : public SettingsStore {
  public:
    SettingsFileStore(frmMain& window, const QString& configFilePath)
        : window_(window), configFile_(configFilePath) {}

    void saveSettings() override;

  private:
    frmMain& window_;
    PrivateProfile configFile_;
};

} // namespace norvel
