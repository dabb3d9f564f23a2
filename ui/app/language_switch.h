#pragma once

#include <functional>

namespace norvel {

class CommandBars;
class SettingsStore;
struct WindowSettings;

// Settings > Language Settings: stores the choice, then `InitInterFace` re-texts the whole
// window in place.
void switchLanguage(int language, WindowSettings& settings, CommandBars& bars, SettingsStore& store,
                    const std::function<void()>& InitInterFace);

} // namespace norvel
