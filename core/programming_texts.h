#pragma once

#include "core/catalogue.h"
#include "core/channel_table.h"
#include "core/function_settings.h"

#include <array>
#include <string>

namespace norvel {

// The texts the window shows for the values of a programming, in `language` (kChinese or
// kEnglish), so that other views (clipboard, comparison, print) say what the window says.

// The channel information grid's visible columns, in its order.
inline constexpr std::array<Field, 5> kGridFields = {ReceFre, TransFre, ReceQT, TransQT,
                                                     ForbidTrans};

// A channel field's cell as the channel information grid shows it after a commit: a
// frequency as "000.00000", the QT/DQT list's item, "None", "Yes" or "No"; empty for every
// field of a channel not in use, for a value not set and for fields 6 and 7.
std::string channelFieldText(const ChannelRow& row, Field field, const QtDqtCatalogue& qtdqt,
                             int language);

// A radio-wide setting's position as its drop-down list shows it, e.g. "OFF", "60", "6";
// empty when nothing is selected or the list has no such position.
std::string functionSettingText(FunctionSetting setting, int position, int language);

// The model's name as the model list shows it; empty when `model` is no model's position.
std::string modelNameText(const Catalogue& catalogue, int model);

// The band caption shown beside the model list, e.g. "450-470MHz"; empty for no model.
std::string modelBandText(const Catalogue& catalogue, int model);

// The grid's heading of a channel field, e.g. "RX Freq."; empty for fields 6 and 7.
std::string channelFieldName(Field field, int language);

// The window's label of a setting without its colon, e.g. "Moni Key".
std::string functionSettingName(FunctionSetting setting, int language);

// The label of the model list without its colon: "Model Type".
std::string modelLabelText(int language);

// "Channel 5" for channel 4 (channels are 0..15, shown as 1..16).
std::string channelName(int channel, int language);

} // namespace norvel
