#include "ui/app/settings_file_store.h"

#include "config/program_folder.h"
#include "config/user_settings.h"
#include "config/user_settings_save.h"
#include "ui/document/programming_document.h"
#include "ui/kit/window_settings.h"

namespace norvel {

SettingsFileStore::SettingsFileStore(WindowSettings& settings, const ProgrammingDocument& document,
                                     QString programFolder, Messenger& messages)
    : settings_(settings), document_(document), programFolder_(std::move(programFolder)),
      configFile_(programPath(programFolder_, gstrConfigFile)),
      report_(messages, configFile_.filePath()) {}

void SettingsFileStore::saveSettings() {
    Colours colours = settings_.configuredColours;
    refreshColours(configFile_, colours);
    settings_.showColours(colours);
    write(savedSettingsEntries({settings_.language, settings_.comPort, document_.filePath(),
                                document_.programming().model, settings_.valLegal}));
    emit settingsSaved();
}

// The mapping has its own message, which names the port and the device.
bool SettingsFileStore::savePortDevice(const QString& portKey, const QString& device) {
    return configFile_.write({{QStringLiteral("Ports"), portKey, device}});
}

void SettingsFileStore::saveFirstStartSettings(int language) {
    write(firstStartEntries(language));
}

void SettingsFileStore::saveExitSettings() {
    write(exitEntries(programPath(programFolder_, gstrTempDataFile), settings_.freEqual));
}

void SettingsFileStore::saveOption(const ProfileEntry& entry) {
    write({entry});
}

void SettingsFileStore::write(const std::vector<ProfileEntry>& entries) {
    report_.saved(configFile_.write(entries));
}

} // namespace norvel
