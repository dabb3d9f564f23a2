#pragma once

#include "core/channel_table.h"

#include <vector>

namespace norvel {

// Channel numbers 0 to 15, ascending and each once, as a selection of grid rows holds them.
using ChannelRows = std::vector<int>;

// `rows` cleaned up: sorted, without doubles or numbers outside 0 to 15.
ChannelRows normalisedRows(ChannelRows rows);

struct MovedChannels {
    ChannelTable channels;
    ChannelRows rows; // where the moved channels are now
};

// Moves the channels of `rows` one place up (step -1) or down (+1), the others filling the
// places they leave. A block that would leave the table stays where it is.
MovedChannels moveChannels(const ChannelTable& table, const ChannelRows& rows, int step);

// Takes the channels of `rows` out and puts them, in their order, before the channel that
// was at `target` (16: after the last), as dropping dragged rows does.
MovedChannels moveChannelsTo(const ChannelTable& table, const ChannelRows& rows, int target);

// An empty channel at `at`; the channels from there on move down and channel 16 drops out.
ChannelTable insertEmptyChannel(const ChannelTable& table, int at);

// Removes the channels of `rows` and closes the gap; empty channels fill the end.
ChannelTable deleteChannelsClosingGap(const ChannelTable& table, const ChannelRows& rows);

ChannelTable clearChannels(const ChannelTable& table, const ChannelRows& rows);

// `pasted` written into the channels from `first` on; rows past channel 16 are left out.
ChannelTable placeChannels(const ChannelTable& table, int first,
                           const std::vector<ChannelRow>& pasted);

// The channels in the order of their receive frequencies, compared as numbers; channels of
// equal frequency keep their order, and empty channels go last.
ChannelTable sortByReceiveFrequency(const ChannelTable& table);

} // namespace norvel
