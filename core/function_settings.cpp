#include "core/function_settings.h"

namespace norvel {

bool selectListPosition(int& position, int value, int itemCount) {
    if (value != -1 && (value < 0 || value >= itemCount)) {
        return false;
    }
    position = value;
    return true;
}

void DefaultParameter(FunctionSettings& settings, const FunctionSettings& defaults) {
    selectListPosition(settings.moniKey, defaults.moniKey, kMoniKeyItems);
    selectListPosition(settings.timeOut, defaults.timeOut, kTimeOutItems);
    selectListPosition(settings.sql, defaults.sql, kSqlItems);
    selectListPosition(settings.batSave, defaults.batSave, kBatSaveItems);
    selectListPosition(settings.toneHint, defaults.toneHint, kToneHintItems);
    selectListPosition(settings.wideNarrow, defaults.wideNarrow, kWideNarrowItems);
}

namespace {

struct SettingList {
    int FunctionSettings::*member;
    int itemCount;
};

// Indexed by FunctionSetting.
constexpr std::array<SettingList, kFunctionSettings.size()> kSettingLists = {{
    {&FunctionSettings::moniKey, kMoniKeyItems},
    {&FunctionSettings::timeOut, kTimeOutItems},
    {&FunctionSettings::sql, kSqlItems},
    {&FunctionSettings::batSave, kBatSaveItems},
    {&FunctionSettings::toneHint, kToneHintItems},
    {&FunctionSettings::wideNarrow, kWideNarrowItems},
}};

const SettingList& listOf(FunctionSetting setting) {
    return kSettingLists[static_cast<std::size_t>(setting)];
}

} // namespace

int& settingPosition(FunctionSettings& settings, FunctionSetting setting) {
    return settings.*listOf(setting).member;
}

int settingPosition(const FunctionSettings& settings, FunctionSetting setting) {
    return settings.*listOf(setting).member;
}

int settingItemCount(FunctionSetting setting) {
    return listOf(setting).itemCount;
}

} // namespace norvel
