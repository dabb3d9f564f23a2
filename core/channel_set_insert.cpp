#include "core/channel_set_insert.h"

#include "core/chirp_row.h"
#include "core/number_text.h"
#include "core/paste_check.h"
#include "core/squelch_code.h"
#include "core/text_fill.h"

namespace norvel {

namespace {

// A code as the QT/DQT list writes it: "67.0" or "D023N".
std::string codeText(const SquelchCode& code) {
    if (code.kind == SquelchCode::Kind::Tone) {
        return formatFixed(code.toneHz, 1);
    }
    return "D" + dcsDigits(code.dcsCode) + (code.inverted ? "I" : "N");
}

class SetInserter {
  public:
    SetInserter(const SetInsertRequest& request, const PasteContext& context)
        : request_(request), context_(withoutOutOfBand(context)), check_(context_),
          codes_(context.qtdqt) {}

    SetInsertResult insert(const ChannelTable& table) {
        SetInsertResult result{table, {}, {}};
        ChannelRows places = placesIn(table);
        auto nextPlace = places.begin();
        for (const int position : request_.chosen) {
            const SetChannel& channel = request_.set.channels.at(std::size_t(position));
            std::string reason;
            const auto row = rowOf(channel, reason);
            if (row && nextPlace == places.end()) {
                reason = check_.text(TextId::gstrSetNoPlaceLeft);
            }
            if (!reason.empty()) {
                result.refused.push_back({channel.number, channel.name, reason});
                continue;
            }
            result.channels[std::size_t(*nextPlace)] = *row;
            result.placed.push_back(*nextPlace++);
        }
        return result;
    }

  private:
    static PasteContext withoutOutOfBand(PasteContext context) {
        context.keepOutOfBand = false;
        return context;
    }

    ChannelRows placesIn(const ChannelTable& table) const {
        ChannelRows places;
        const bool emptyOnly = request_.placement == SetPlacement::EmptyChannelsOnly;
        for (int channel = emptyOnly ? 0 : request_.firstChannel; channel < kChannelCount;
             ++channel) {
            if (!emptyOnly || !isChannelInUse(table[std::size_t(channel)])) {
                places.push_back(channel);
            }
        }
        return places;
    }

    std::optional<ChannelRow> rowOf(const SetChannel& channel, std::string& reason) const {
        if (const auto fault = modeFault(channel.mode)) {
            reason = textIn(fault->reason, context_.language);
            return std::nullopt;
        }
        const bool transmits =
            request_.set.rules.transmitAllowed.value && channel.transmit != kNotSet;
        ChannelRow row = emptyChannelRow();
        row[ReceFre] = channel.receive;
        row[TransFre] = transmits ? channel.transmit : kNotSet;
        row[ReceQT] = position(channel.squelch.decode, ReceQT, reason);
        row[TransQT] = transmits ? position(channel.squelch.encode, TransQT, reason) : kNotSet;
        row[ForbidTrans] = 0;
        row[Shift] = 0;
        if (reason.empty()) {
            reason = check_.refusal(row);
        }
        return reason.empty() ? std::optional(row) : std::nullopt;
    }

    double position(const SquelchCode& code, Field field, std::string& reason) const {
        const auto found = codes_.positionOf(code);
        if (!found && reason.empty()) {
            reason = check_.text(TextId::gstrPasteUnknownTone,
                                 {check_.fieldName(field), codeText(code)});
        }
        return found.value_or(0);
    }

    const SetInsertRequest& request_;
    const PasteContext context_;
    const PasteCheck check_;
    const SquelchCodeTable codes_;
};

} // namespace

SetInsertResult insertChannelSet(const ChannelTable& table, const SetInsertRequest& request,
                                 const PasteContext& context) {
    return SetInserter(request, context).insert(table);
}

} // namespace norvel
