#pragma once

namespace norvel {

// Stores the section "Setting" of the configuration file after a saved setting changed.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual void saveSettings() = 0;
};

// Until the shell provides the real store, a model change has nowhere to save to.
class NullSettingsStore : public SettingsStore {
  public:
    void saveSettings() override {}
};

} // namespace norvel
