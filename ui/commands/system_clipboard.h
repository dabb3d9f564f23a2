#pragma once

#include "core/channel_moves.h"
#include "core/radio_image.h"

#include <optional>
#include <vector>

namespace norvel {

class Messenger;
struct WindowSettings;

// Puts the channels of `rows` on the clipboard: exactly, for Norvel, and as the grid shows
// them in `language`, tab-separated, for a spreadsheet.
void copyChannels(const Programming& programming, const WindowSettings& settings, int language,
                  const ChannelRows& rows);

// The channels on the clipboard, checked as typed input is checked, to be pasted from
// channel `first` on. Nothing when they cannot be pasted; the user has been told why.
std::optional<std::vector<ChannelRow>> channelsToPaste(const Programming& programming,
                                                       const WindowSettings& settings,
                                                       Messenger& messages, int first);

// Whether the clipboard holds anything that a paste could take.
bool clipboardHoldsChannels();

} // namespace norvel
