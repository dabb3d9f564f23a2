#pragma once

#include <array>

namespace norvel {

// The radio-wide settings are list positions; -1 means nothing selected.
struct FunctionSettings {
    int moniKey = -1;    // 0 OFF, 1 Monitor Momentary, 2 Monitor Lock, 3 SQ Off Momentary
    int timeOut = -1;    // 0 OFF, n = 30 * n seconds (1..10)
    int sql = -1;        // squelch level 0..9
    int batSave = -1;    // 0 ON, 1 OFF
    int toneHint = -1;   // beep tone: 0 ON, 1 OFF
    int wideNarrow = -1; // 0 Wide, 1 Narrow

    bool operator==(const FunctionSettings&) const = default;
};

// Number of items of each list.
inline constexpr int kMoniKeyItems = 4;
inline constexpr int kTimeOutItems = 11;
inline constexpr int kSqlItems = 10;
inline constexpr int kBatSaveItems = 2;
inline constexpr int kToneHintItems = 2;
inline constexpr int kWideNarrowItems = 2;

// Selects `value` in a list of `itemCount` items the way a list-only drop-down does:
// -1 clears the selection, any other value outside 0..itemCount-1 is refused and the
// position stays as it was. Returns false when refused.
bool selectListPosition(int& position, int value, int itemCount);

// Puts the six positions to the configured defaults in the order monitor, time-out,
// squelch, battery save, beep tone, wide/narrow. A default outside its list is refused
// (that position keeps its value) and the others are still applied.
void DefaultParameter(FunctionSettings& settings, const FunctionSettings& defaults);

// One of the six settings, in the order the window lists them.
enum class FunctionSetting { MoniKey, TimeOut, Sql, BatSave, ToneHint, WideNarrow };
inline constexpr std::array<FunctionSetting, 6> kFunctionSettings = {
    FunctionSetting::MoniKey, FunctionSetting::TimeOut,  FunctionSetting::Sql,
    FunctionSetting::BatSave, FunctionSetting::ToneHint, FunctionSetting::WideNarrow};

// The position `settings` holds for `setting`.
int& settingPosition(FunctionSettings& settings, FunctionSetting setting);
int settingPosition(const FunctionSettings& settings, FunctionSetting setting);

// The number of items of the setting's list.
int settingItemCount(FunctionSetting setting);

} // namespace norvel
