#include "ui/window/settings_file_store.h"

#include "config/user_settings.h"
#include "config/user_settings_save.h"
#include "ui/window/frm_main.h"
#include "ui/window/settings_save_report.h"

namespace norvel {

void SettingsFileStore::saveSettings() {
    Colours colours = window_.settings().colours;
    refreshColours(configFile_, colours);
    window_.settings().colours = colours;
    report_.saved(saveUserSettings(
        configFile_,
        {window_.settings().language, window_.settings().comPort, window_.document().filePath(),
         window_.document().programming().model, window_.settings().valLegal}));
}

} // namespace norvel
