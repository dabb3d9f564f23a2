#include "ui/app/start_up.h"

#include "config/catalogue_loader.h"
#include "config/program_folder.h"
#include "config/user_settings.h"
#include "config/user_settings_save.h"
#include "ui/app/settings_save_report.h"
#include "ui/dialogs/frm_sel_lang.h"
#include "ui/editor/channel_editor.h"
#include "ui/window/frm_main.h"

#include <QDir>

namespace norvel {
namespace {

bool hasWorkingFolders(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : {QStringLiteral("Data"), QStringLiteral("Setting")}) {
        if (!dir.exists(name) && !dir.mkpath(name))
            return false;
    }
    return true;
}

// The language dialog, the first settings written, and the load again from "ValLegal".
UserSettings runFirstStart(DialogRunner& dialogs, QWidget* dialogParent,
                           const PrivateProfile& configFile, const QString& workingFile,
                           const Colours& colours, SettingsSaveReport& settingsReport) {
    frmSelLang dialog(colours.full, dialogParent);
    dialogs.run(dialog);
    const int language = dialog.language();
    settingsReport.saved(writeFirstStartSettings(configFile, language));
    UserSettings settings;
    settings.colours = colours; // the written colours take effect from the next start
    loadSettingsFromValLegal(configFile, workingFile, settings);
    // Keys that could not be written read back as damaged as before: asking again would
    // never end, so the chosen language goes on with the built-in defaults.
    if (settings.typeMismatch)
        settings.language = language;
    return settings;
}

} // namespace

QString preparedProgramFolder(const QString& preferred) {
    if (hasWorkingFolders(preferred))
        return preferred;
    const QString perUser = perUserProgramFolder();
    // Should even this fail, the program still runs on its built-in defaults.
    hasWorkingFolders(perUser);
    return perUser;
}

void startUp(frmMain& window, const QString& programFolder, SettingsSaveReport& settingsReport,
             std::optional<int> language) {
    const SettingsFiles files(programPath(programFolder, QStringLiteral("\\Setting")));
    window.InitItem(loadCatalogue(files), loadDefaults(files.config), loadTitles(files.config));

    const QString workingFile = programPath(programFolder, gstrTempDataFile);
    UserSettings settings = loadUserSettings(files.config, workingFile);
    if (settings.typeMismatch)
        settings = runFirstStart(window.dialogRunner(), &window, files.config, workingFile,
                                 settings.colours, settingsReport);
    if (language)
        settings.language = *language;
    window.loadSettings(settings);
    // Read after the restored model has saved the settings, so a start never shows as
    // current a file it has not loaded.
    window.document().setFilePath(loadFilePath(files.config, workingFile));
    window.settings().freEqual = settings.freEqual != 0;
    window.editor().showFreEqual();
    window.InitInterFace();
    window.finishStartUp();
}

} // namespace norvel
