#include "core/bulk_edit.h"

#include "core/paste_check.h"

namespace norvel {

namespace {

ChannelRow edited(ChannelRow row, const BulkEdit& edit) {
    if (edit.transmit == BulkEdit::Transmit::EqualToReceive) {
        row[TransFre] = row[ReceFre];
    } else if (edit.transmit == BulkEdit::Transmit::AtOffset) {
        row[TransFre] = row[ReceFre] + edit.offsetMHz;
    }
    if (row[TransFre] != kNotSet && row[TransQT] == kNotSet) {
        row[TransQT] = 0; // a new transmit frequency starts with no encode, as in the editor
    }
    if (edit.decode) {
        row[ReceQT] = *edit.decode;
    }
    // "None" leaves a receive-only channel without an encode; any other is refused there.
    if (edit.encode && (row[TransFre] != kNotSet || *edit.encode != 0)) {
        row[TransQT] = *edit.encode;
    }
    if (edit.busyLockout) {
        row[ForbidTrans] = *edit.busyLockout ? 1 : 0;
    }
    return row;
}

} // namespace

BulkEditResult editChannels(const ChannelTable& table, const ChannelRows& rows,
                            const BulkEdit& edit, const PasteContext& context) {
    const PasteCheck check(context);
    BulkEditResult result{table, {}, {}, {}};
    for (const int channel : normalisedRows(rows)) {
        ChannelRow& row = result.channels[std::size_t(channel)];
        if (!isChannelInUse(row)) {
            result.skippedEmpty.push_back(channel);
            continue;
        }
        ChannelRow candidate = edited(row, edit);
        const std::string reason = check.refusal(candidate);
        if (!reason.empty()) {
            result.refused.push_back({channel, reason});
            continue;
        }
        row = candidate;
        result.edited.push_back(channel);
    }
    return result;
}

} // namespace norvel
