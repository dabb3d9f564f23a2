#pragma once

#include "config/private_profile.h"
#include "ui/seams/settings_store.h"

namespace norvel {

class SettingsSaveReport;
class frmMain;

// Stores the window's saved settings in the section "Setting" of the configuration file,
// reading the colours again first as every save does; a save that fails goes to `report`.
class SettingsFileStore : public SettingsStore {
  public:
    SettingsFileStore(frmMain& window, const QString& configFilePath, SettingsSaveReport& report)
        : window_(window), configFile_(configFilePath), report_(report) {}

    void saveSettings() override;

  private:
    frmMain& window_;
    PrivateProfile configFile_;
    SettingsSaveReport& report_;
};

} // namespace norvel
