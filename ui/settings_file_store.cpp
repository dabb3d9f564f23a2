#include "ui/settings_file_store.h"

#include "config/user_settings.h"
#include "config/user_settings_save.h"
#include "ui/frm_main.h"
#include "ui/settings_save_report.h"

namespace norvel {

void SettingsFileStore::saveSettings() {
    Colours colours = window_.colours();
    refreshColours(configFile_, colours);
    window_.setColours(colours);
    report_.saved(
        saveUserSettings(configFile_, {window_.language(), window_.comPort(), window_.filePath(),
                                       window_.selectedModel(), window_.valLegal()}));
}

} // namespace norvel
