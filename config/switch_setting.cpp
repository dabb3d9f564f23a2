#include "config/switch_setting.h"

#include "config/value_conversions.h"

namespace norvel {
namespace {

const QString kSection = QStringLiteral("Setting");

} // namespace

bool loadSwitchSetting(const PrivateProfile& configFile, const QString& key) {
    return toBoolean(configFile.read(kSection, key, QStringLiteral("False"), 5)).value_or(false);
}

bool saveSwitchSetting(const PrivateProfile& configFile, const QString& key, bool on) {
    return configFile.write(kSection, key, on ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace norvel
