#pragma once

#include "core/channel_clipboard.h"
#include "core/channel_moves.h"
#include "core/channel_set.h"

#include <string>
#include <vector>

namespace norvel {

// Where a set's channels go: into the channels from the selected one on, whatever they
// hold, or into the empty channels only, from channel 1 on.
enum class SetPlacement { FromChannel, EmptyChannelsOnly };

struct SetInsertRequest {
    const ChannelSet& set;
    std::vector<int> chosen; // positions in set.channels, in the order they go in
    SetPlacement placement = SetPlacement::FromChannel;
    int firstChannel = 0; // FromChannel: the selected channel, 0..15
};

// A channel of a set that does not go in, and why.
struct SetRefusal {
    int number = 0; // the set's channel number
    std::string name;
    std::string reason; // in the context's language
};

struct SetInsertResult {
    ChannelTable channels;
    ChannelRows placed; // the channels that took a channel of the set
    std::vector<SetRefusal> refused;
};

// Each chosen channel of the set passes the checks typed input passes under `context`: the
// model's band and its raster, with the 446 band's offset, and the QT/DQT list. A frequency
// off the raster is refused, never moved to a neighbour, and one outside the band is refused
// even where the editor would keep it in the warning colour: it would no longer be the
// set's channel. A refused channel takes no place; one for which no place is left is
// refused too. A receive-only set's channels go in without a transmit frequency.
SetInsertResult insertChannelSet(const ChannelTable& table, const SetInsertRequest& request,
                                 const PasteContext& context);

} // namespace norvel
