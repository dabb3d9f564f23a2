#pragma once

#include "ui/kit/theme.h"

namespace norvel {

class CommandBars;
class SettingsStore;
class frmMain;
struct WindowSettings;

// Settings > Appearance: the chosen theme, kept as "Theme", drawn with Fusion, its palette and
// the configured colours as the theme shows them.
class ThemeSwitch {
  public:
    ThemeSwitch(WindowSettings& settings, frmMain& window, SettingsStore& store);

    // After start-up: the theme the settings file names.
    void load();
    // The user chose `theme` from the menu.
    void choose(Theme theme);
    Theme chosen() const { return chosen_; }

  private:
    void apply();

    WindowSettings& settings_;
    frmMain& window_;
    SettingsStore& store_;
    Theme chosen_ = Theme::System;
};

} // namespace norvel
