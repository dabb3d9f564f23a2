#include "cli/cli_settings.h"

#include "config/catalogue_loader.h"
#include "config/switch_setting.h"

#include <QDir>

namespace norvel::cli {

std::optional<LoadedSettings> loadSettings(const QString& folder, QString* error) {
    if (!QDir(folder).exists()) {
        *error = QStringLiteral("settings folder %1 not found").arg(folder);
        return std::nullopt;
    }
    const SettingsFiles files(folder);
    const bool channels16 = loadSwitchSetting(files.config, kPmr446Channels16Key);
    return LoadedSettings{loadCatalogue(files), loadDefaults(files.config),
                          channels16 ? Pmr446Plan::Channels16 : Pmr446Plan::Channels8};
}

} // namespace norvel::cli
