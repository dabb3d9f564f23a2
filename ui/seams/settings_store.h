#pragma once

#include <memory>

namespace norvel {

// Stores the section "Setting" of the configuration file after a saved setting changed.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual void saveSettings() = 0;
};

// The store the window's parts save through, built before the real store can be: until the
// shell puts that in, a change has nowhere to be saved to.
class SettingsStoreSlot : public SettingsStore {
  public:
    void use(std::unique_ptr<SettingsStore> store) { store_ = std::move(store); }
    void saveSettings() override {
        if (store_)
            store_->saveSettings();
    }

  private:
    std::unique_ptr<SettingsStore> store_;
};

} // namespace norvel
