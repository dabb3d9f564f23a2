#include "config/model_check_setting.h"

#include "config/switch_setting.h"

namespace norvel {
namespace {

const QString kKey = QStringLiteral("CheckModel");

} // namespace

bool loadModelCheckSetting(const PrivateProfile& configFile) {
    return loadSwitchSetting(configFile, kKey);
}

bool saveModelCheckSetting(const PrivateProfile& configFile, bool checkModel) {
    return saveSwitchSetting(configFile, kKey, checkModel);
}

} // namespace norvel
