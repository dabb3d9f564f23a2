#include "config/model_check_setting.h"

#include "config/value_conversions.h"

namespace norvel {
namespace {

const QString kSection = QStringLiteral("Setting");
const QString kKey = QStringLiteral("CheckModel");

} // namespace

bool loadModelCheckSetting(const PrivateProfile& configFile) {
    return toBoolean(configFile.read(kSection, kKey, QStringLiteral("False"), 5)).value_or(false);
}

ProfileEntry modelCheckEntry(bool checkModel) {
    return {kSection, kKey, checkModel ? QStringLiteral("True") : QStringLiteral("False")};
}

} // namespace norvel
