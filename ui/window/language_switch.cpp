#include "ui/window/language_switch.h"

#include "ui/seams/settings_store.h"
#include "ui/window/command_bars.h"
#include "ui/window/window_settings.h"

namespace norvel {

void switchLanguage(int language, WindowSettings& settings, CommandBars& bars, SettingsStore& store,
                    const std::function<void()>& InitInterFace) {
    bars.checkLanguage(language);
    settings.language = language;
    store.saveSettings();
    InitInterFace();
}

} // namespace norvel
