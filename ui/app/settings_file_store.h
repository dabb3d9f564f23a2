#pragma once

#include "config/private_profile.h"
#include "ui/app/settings_save_report.h"
#include "ui/seams/settings_store.h"

#include <QObject>
#include <vector>

namespace norvel {

class Messenger;
class ProgrammingDocument;
struct WindowSettings;

// The one writer of the configuration file. Every write reads the file again first and
// changes only the lines of its own keys, all of them in one go, so that lines another
// program added meanwhile stay as they are. A write that fails goes to the settings report.
class SettingsFileStore : public QObject, public SettingsStore {
    Q_OBJECT

  public:
    // The configuration file of `programFolder`.
    SettingsFileStore(WindowSettings& settings, const ProgrammingDocument& document,
                      QString programFolder, Messenger& messages);

    const PrivateProfile& configFile() const override { return configFile_; }

    // The five keys of every save, reading the colours again first.
    void saveSettings() override;
    [[nodiscard]] bool savePortDevice(const QString& portKey, const QString& device) override;
    // The ten keys of a first start.
    void saveFirstStartSettings(int language);
    // "Path", the working file whatever file is open, and "FreEqual".
    void saveExitSettings();
    void saveOption(const ProfileEntry& entry) override;
    // A save that failed during start-up is told from now on.
    void startUpDone() { report_.startUpDone(); }

  signals:
    // The section "Setting" was saved with the window's settings.
    void settingsSaved();

  private:
    void write(const std::vector<ProfileEntry>& entries);

    WindowSettings& settings_;
    const ProgrammingDocument& document_;
    QString programFolder_;
    PrivateProfile configFile_;
    SettingsSaveReport report_;
};

} // namespace norvel
