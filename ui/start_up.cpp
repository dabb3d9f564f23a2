#include "ui/start_up.h"

#include "config/catalogue_loader.h"
#include "config/program_folder.h"
#include "config/user_settings.h"
#include "core/interface_texts.h"
#include "ui/frm_main.h"

#include <QDir>

namespace norvel {

void startUp(frmMain& window, const QString& programFolder, std::optional<int> language) {
    const QDir folder(programFolder);
    for (const QString& name : {QStringLiteral("Data"), QStringLiteral("Setting")}) {
        if (!folder.exists(name))
            folder.mkpath(name);
    }
    const SettingsFiles files(programPath(programFolder, QStringLiteral("\\Setting")));
    window.InitItem(loadCatalogue(files), loadDefaults(files.config), loadTitles(files.config));

    UserSettings settings = loadUserSettings(
        files.config, programPath(programFolder, QStringLiteral("\\Data\\TempData.dat")));
    // The first-start language dialog is not there yet: Chinese stands in for it.
    if (settings.typeMismatch)
        settings.language = kChinese;
    if (language)
        settings.language = *language;
    window.loadSettings(settings);
    window.InitInterFace();
    window.finishStartUp();
}

} // namespace norvel
