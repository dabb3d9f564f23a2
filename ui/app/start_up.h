#pragma once

#include "config/user_settings.h"

#include <QString>
#include <optional>

namespace norvel {

class DialogRunner;
class ProgrammingDocument;
class SettingsFileStore;
class frmMain;
struct WindowSettings;

// The folder to run from: `preferred` once "Data" and "Setting" exist in it, otherwise
// the per-user folder (a read-only installed copy).
QString preparedProgramFolder(const QString& preferred);

// Brings the window from construction to ready: catalogues, saved settings (the language
// dialog on a first start) and the interface language.
class StartUp {
  public:
    StartUp(frmMain& window, WindowSettings& settings, ProgrammingDocument& document,
            SettingsFileStore& store, DialogRunner& dialogs, QString programFolder);

    // `language` overrides the saved one.
    void run(std::optional<int> language = {});

  private:
    void loadCatalogues();
    UserSettings runFirstStart(const QString& workingFile, const Colours& colours);
    void keep(const UserSettings& loaded);

    frmMain& window_;
    WindowSettings& settings_;
    ProgrammingDocument& document_;
    SettingsFileStore& store_;
    DialogRunner& dialogs_;
    QString programFolder_;
};

} // namespace norvel
