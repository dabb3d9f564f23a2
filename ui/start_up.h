#pragma once

#include <QString>
#include <optional>

namespace norvel {

class frmMain;

// Brings the window from construction to ready: folders, catalogues, saved settings and
// the interface language. `language` overrides the saved one.
void startUp(frmMain& window, const QString& programFolder, std::optional<int> language = {});

} // namespace norvel
