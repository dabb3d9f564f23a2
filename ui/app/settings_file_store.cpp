#include "ui/app/settings_file_store.h"

#include "config/user_settings.h"
#include "config/user_settings_save.h"
#include "ui/app/settings_save_report.h"
#include "ui/document/programming_document.h"
#include "ui/kit/window_settings.h"

namespace norvel {

void SettingsFileStore::saveSettings() {
    Colours colours = settings_.colours;
    refreshColours(configFile_, colours);
    settings_.colours = colours;
    report_.saved(
        saveUserSettings(configFile_, {settings_.language, settings_.comPort, document_.filePath(),
                                       document_.programming().model, settings_.valLegal}));
}

} // namespace norvel
