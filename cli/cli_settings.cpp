#include "cli/cli_settings.h"

#include "config/catalogue_loader.h"

#include <QDir>

namespace norvel::cli {

std::optional<LoadedSettings> loadSettings(const QString& folder, QString* error) {
    if (!QDir(folder).exists()) {
        *error = QStringLiteral("settings folder %1 not found").arg(folder);
        return std::nullopt;
    }
    const SettingsFiles files(folder);
    return LoadedSettings{loadCatalogue(files), loadDefaults(files.config)};
}

} // namespace norvel::cli
