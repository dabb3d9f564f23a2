#pragma once

#include <QString>
#include <optional>

namespace norvel {

class SettingsSaveReport;
class frmMain;

// The folder to run from: `preferred` once "Data" and "Setting" exist in it, otherwise
// the per-user folder (a read-only installed copy).
QString preparedProgramFolder(const QString& preferred);

// Brings the window from construction to ready: catalogues, saved settings (the language
// dialog on a first start) and the interface language. `language` overrides the saved one.
// The first settings written go to `settingsReport`.
void startUp(frmMain& window, const QString& programFolder, SettingsSaveReport& settingsReport,
             std::optional<int> language = {});

} // namespace norvel
