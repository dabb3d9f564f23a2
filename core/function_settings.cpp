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

} // namespace norvel
