#include "ui/app/language_switch.h"

#include "ui/kit/window_settings.h"
#include "ui/seams/settings_store.h"
#include "ui/window/command_bars.h"

namespace norvel {

void switchLanguage(int language, WindowSettings& settings, CommandBars& bars, SettingsStore& store,
                    const std::function<void()>& InitInterFace) {
    bars.checkLanguage(language);
    settings.language = language;
    store.saveSettings();
    InitInterFace();
}

} // namespace norvel
