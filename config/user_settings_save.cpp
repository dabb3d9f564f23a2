#include "config/user_settings_save.h"

#include <initializer_list>
#include <utility>

namespace norvel {
namespace {

std::vector<ProfileEntry>
settingEntries(std::initializer_list<std::pair<const char*, QString>> keys) {
    const QString section = QStringLiteral("Setting");
    std::vector<ProfileEntry> entries;
    for (const auto& [key, value] : keys) {
        entries.push_back({section, QString::fromLatin1(key), value});
    }
    return entries;
}

QString booleanText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

std::vector<ProfileEntry> savedSettingsEntries(const SavedSettings& settings) {
    return settingEntries({
        {"Language", settings.language == 1 ? QStringLiteral("1") : QStringLiteral("2")},
        {"COM", QString::number(settings.comPort)},
        {"Path", settings.filePath},
        {"Model", QString::number(settings.model)},
        {"ValLegal", booleanText(settings.valLegal)},
    });
}

std::vector<ProfileEntry> firstStartEntries(int language) {
    return settingEntries({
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

std::vector<ProfileEntry> exitEntries(const QString& workingFilePath, bool freEqual) {
    return settingEntries({
        {"Path", workingFilePath},
        {"FreEqual", freEqual ? QStringLiteral("1") : QStringLiteral("0")},
    });
}

} // namespace norvel
