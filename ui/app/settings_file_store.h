#pragma once

#include "config/private_profile.h"
#include "ui/seams/settings_store.h"

namespace norvel {

class SettingsSaveReport;
class ProgrammingDocument;
struct WindowSettings;

// Stores the window's saved settings in the section "Setting" of the configuration file,
// reading the colours again first as every save does; a save that fails goes to `report`.
class SettingsFileStore : public SettingsStore {
  public:
    SettingsFileStore(WindowSettings& settings, const ProgrammingDocument& document,
                      const QString& configFilePath, SettingsSaveReport& report)
        : settings_(settings), document_(document), configFile_(configFilePath), report_(report) {}

    void saveSettings() override;

  private:
    WindowSettings& settings_;
    const ProgrammingDocument& document_;
    PrivateProfile configFile_;
    SettingsSaveReport& report_;
};

} // namespace norvel
