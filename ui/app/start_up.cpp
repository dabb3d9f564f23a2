#include "ui/app/start_up.h"

#include "config/catalogue_loader.h"
#include "config/program_folder.h"
#include "ui/app/settings_file_store.h"
#include "ui/dialogs/frm_sel_lang.h"
#include "ui/document/programming_document.h"
#include "ui/editor/channel_editor.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/dialog_runner.h"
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

} // namespace

QString preparedProgramFolder(const QString& preferred) {
    if (hasWorkingFolders(preferred))
        return preferred;
    const QString perUser = perUserProgramFolder();
    // Should even this fail, the program still runs on its built-in defaults.
    hasWorkingFolders(perUser);
    return perUser;
}

StartUp::StartUp(frmMain& window, WindowSettings& settings, ProgrammingDocument& document,
                 SettingsFileStore& store, DialogRunner& dialogs, QString programFolder)
    : window_(window), settings_(settings), document_(document), store_(store), dialogs_(dialogs),
      programFolder_(std::move(programFolder)) {}

void StartUp::run(std::optional<int> language) {
    loadCatalogues();
    window_.InitItem();

    const QString workingFile = programPath(programFolder_, gstrTempDataFile);
    UserSettings loaded = loadUserSettings(store_.configFile(), workingFile);
    if (loaded.typeMismatch)
        loaded = runFirstStart(workingFile, loaded.colours);
    if (language)
        loaded.language = *language;
    keep(loaded);
    window_.loadSettings(loaded);
    // Read after the restored model has saved the settings, so a start never shows as
    // current a file it has not loaded.
    document_.setFilePath(loadFilePath(store_.configFile(), workingFile));
    settings_.freEqual = loaded.freEqual != 0;
    window_.editor().showFreEqual();
    window_.InitInterFace();
    // What start-up changed is where the user starts from, not a step to undo.
    document_.restart(document_.programming());
    window_.finishStartUp();
}

void StartUp::loadCatalogues() {
    const ProfileSnapshot config = store_.configFile().snapshot();
    settings_.catalogue = loadCatalogue(
        config, PrivateProfile(programPath(programFolder_, gstrQTDQTFile)).snapshot());
    settings_.titles = loadTitles(config);
    settings_.defaults = loadDefaults(config);
}

// The language dialog, the first settings written, and the load again from "ValLegal".
UserSettings StartUp::runFirstStart(const QString& workingFile, const Colours& colours) {
    frmSelLang dialog(colours.full, &window_);
    dialogs_.run(dialog);
    const int language = dialog.language();
    store_.saveFirstStartSettings(language);
    UserSettings settings;
    settings.colours = colours; // the written colours take effect from the next start
    loadSettingsFromValLegal(store_.configFile(), workingFile, settings);
    // Keys that could not be written read back as damaged as before: asking again would
    // never end, so the chosen language goes on with the built-in defaults.
    if (settings.typeMismatch)
        settings.language = language;
    return settings;
}

// The section "Setting" as loaded; the load gives the language as Chinese or English.
void StartUp::keep(const UserSettings& loaded) {
    settings_.showColours(loaded.colours);
    settings_.valLegal = loaded.valLegal;
    settings_.overFreFont = loaded.overFreFont;
    settings_.language = loaded.language;
    settings_.comPort = loaded.comPort;
    settings_.comText = loaded.comText;
}

} // namespace norvel
