#include "config/user_settings_save.h"

#include <initializer_list>
#include <utility>

namespace norvel {
namespace {

bool writeSettings(const PrivateProfile& configFile,
                   std::initializer_list<std::pair<const char*, QString>> keys) {
    const QString section = QStringLiteral("Setting");
    bool allWritten = true;
    for (const auto& [key, value] : keys) {
        allWritten = configFile.write(section, QString::fromLatin1(key), value) && allWritten;
    }
    return allWritten;
}

QString booleanText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

bool saveUserSettings(const PrivateProfile& configFile, const SavedSettings& settings) {
    return writeSettings(configFile, {
                                         {"Language", settings.language == 1 ? QStringLiteral("1")
                                                                             : QStringLiteral("2")},
                                         {"COM", QString::number(settings.comPort)},
                                         {"Path", settings.filePath},
                                         {"Model", QString::number(settings.model)},
                                         {"ValLegal", booleanText(settings.valLegal)},
                                     });
}

bool writeFirstStartSettings(const PrivateProfile& configFile, int language) {
    return writeSettings(configFile, {
                                         {"Language", QString::number(language)},
                                         {"COM", QStringLiteral("1")},
                                         {"Path", QString()},
                                         {"Model", QStringLiteral("1")},
                                         {"FreEqual", QStringLiteral("1")},
                                         {"ValLegal", QStringLiteral("True")},
                                         {"NotLimitedModel", QStringLiteral("True")},
                                         {"ColorFull", QStringLiteral("&HD8DBE4")},
                                         {"ColorText", QStringLiteral("&HDDDEE4")},
                                         {"ColorTextText", QStringLiteral("&HFFFFFF")},
                                     });
}

bool writeExitSettings(const PrivateProfile& configFile, const QString& workingFilePath,
                       bool freEqual) {
    return writeSettings(configFile,
                         {
                             {"Path", workingFilePath},
                             {"FreEqual", freEqual ? QStringLiteral("1") : QStringLiteral("0")},
                         });
}

} // namespace norvel
