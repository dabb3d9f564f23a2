#pragma once

#include "core/channel_clipboard.h"
#include "core/channel_moves.h"

#include <optional>
#include <string>
#include <vector>

namespace norvel {

// The fields Set for Selected Channels sets; a field left unset keeps each channel's value.
struct BulkEdit {
    enum class Transmit { Keep, EqualToReceive, AtOffset };

    std::optional<int> decode; // QT/DQT position, 0 = none
    std::optional<int> encode;
    std::optional<bool> busyLockout;
    Transmit transmit = Transmit::Keep;
    double offsetMHz = 0; // AtOffset: the transmit frequency is the receive frequency + this
};

// A selected channel that keeps its values, and why.
struct RowRefusal {
    int channel = 0;    // 0..15
    std::string reason; // in the context's language
};

struct BulkEditResult {
    ChannelTable channels;
    ChannelRows edited;       // channels in use that took the values
    ChannelRows skippedEmpty; // selected channels not in use: there is nothing to set
    std::vector<RowRefusal> refused;
};

// Sets the fields of `edit` in the channels of `rows` that are in use. Each edited channel
// passes the checks typed input passes under `context` (band, raster, QT/DQT list, an encode
// only with a transmit frequency); one that fails keeps its values and is listed.
BulkEditResult editChannels(const ChannelTable& table, const ChannelRows& rows,
                            const BulkEdit& edit, const PasteContext& context);

} // namespace norvel
