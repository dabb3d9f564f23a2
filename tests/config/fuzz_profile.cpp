#include "config/catalogue_loader.h"
#include "config/private_profile.h"
#include "config/user_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// Any bytes as a configuration file: reads, the catalogue and the user settings must
// load, and a write must keep the damaged bytes in front of what it adds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const char* name : {"Config_Ravel.ini", "QTDQT_Ravel.ini"}) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            return 0;
        }
    }
    const norvel::SettingsFiles files(dir.path());
    (void)norvel::loadCatalogue(files);
    (void)norvel::loadDefaults(files.config);
    (void)norvel::loadTitles(files.config);
    (void)norvel::loadUserSettings(files.config, dir.path());
    if (files.config.write("Setting", "Language", "1") &&
        files.config.read("Setting", "Language", "", 1) != "1" &&
        files.config.read("setting", "language", "", 1) != "1") {
        __builtin_trap();
    }
    return 0;
}
