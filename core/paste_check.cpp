#include "core/paste_check.h"

#include "core/codecs.h"
#include "core/model_band.h"
#include "core/number_text.h"
#include "core/programming_texts.h"
#include "core/text_fill.h"

#include <cmath>

namespace norvel {

namespace {

bool isWhole(double value, double low, double high) {
    return value == std::floor(value) && value >= low && value <= high;
}

std::string joinReasons(const std::multimap<int, std::string>& reasons, int language) {
    const std::string_view separator = language == kEnglish ? "; " : "；";
    std::string joined;
    for (const auto& [column, reason] : reasons) {
        joined += (joined.empty() ? "" : std::string(separator)) + reason;
    }
    return joined;
}

} // namespace

std::string PasteCheck::text(TextId id, std::initializer_list<std::string_view> values) const {
    return fillText(interfaceText(id, context_.language), values);
}

std::string PasteCheck::fieldName(Field field) const {
    return channelFieldName(field, context_.language);
}

PasteResult PasteCheck::finish(std::vector<PastedRow> rows) const {
    const int room = kChannelCount - context_.firstChannel;
    if (rows.empty()) {
        return {{}, {{0, -1, text(TextId::gstrPasteNothing)}}};
    }
    if (static_cast<int>(rows.size()) > room) {
        const std::string reason =
            text(TextId::gstrPasteTooManyRows,
                 {std::to_string(rows.size()), std::to_string(context_.firstChannel + 1),
                  std::to_string(room)});
        return {{}, {{0, -1, reason}}};
    }
    PasteResult result;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        check(rows[at]);
        const int channel = context_.firstChannel + static_cast<int>(at);
        if (!rows[at].reasons.empty()) {
            result.failures.push_back(failure(rows[at], channel));
        }
        result.rows.push_back(rows[at].channel);
    }
    if (!result.ok()) {
        result.rows.clear();
    }
    return result;
}

std::string PasteCheck::refusal(ChannelRow& channel) const {
    PastedRow row{0, channel, {}};
    check(row);
    channel = row.channel;
    return joinReasons(row.reasons, context_.language);
}

void PasteCheck::check(PastedRow& row) const {
    if (!isChannelInUse(row.channel)) {
        row.channel = emptyChannelRow();
        return;
    }
    // A simplex channel's transmit frequency passes or fails with its receive frequency.
    const bool simplex = row.channel[TransFre] == row.channel[ReceFre];
    checkFrequency(row, ReceFre);
    if (simplex) {
        row.channel[TransFre] = row.channel[ReceFre];
    } else if (row.channel[TransFre] != kNotSet) {
        checkFrequency(row, TransFre);
    }
    checkTone(row, ReceQT);
    checkTone(row, TransQT);
    checkOnOff(row, ForbidTrans);
    checkOnOff(row, Shift);
}

// As the editor takes a frequency: in the band (or kept out of it in warning-colour mode)
// and on the raster, stored as the grid shows it.
void PasteCheck::checkFrequency(PastedRow& row, Field field) const {
    double& mhz = row.channel[field];
    const RadioModel& model = context_.model;
    const bool inBand = context_.keepOutOfBand ? isStorableFrequency(mhz)
                                               : isInModelBand(model, mhz, context_.plan);
    if (!inBand) {
        row.refuse(field,
                   text(TextId::gstrPasteOutOfBand, {fieldName(field), shortestText(mhz),
                                                     model.name, bandText(model, context_.plan)}));
        return;
    }
    const auto fit = fitToRaster(model, mhz);
    if (!fit || !fit->onRaster) {
        const std::string nearest = fit ? formatFrequency(fit->stored) : std::string();
        row.refuse(field, text(TextId::gstrPasteOffRaster,
                               {fieldName(field), shortestText(mhz), nearest}));
        return;
    }
    mhz = fit->stored;
}

void PasteCheck::checkTone(PastedRow& row, Field field) const {
    const double position = row.channel[field];
    if (!isWhole(position, kNotSet, kQtDqtLast)) {
        row.refuse(field,
                   text(TextId::gstrPasteUnknownTone, {fieldName(field), shortestText(position)}));
        return;
    }
    if (field == TransQT && position > 0 && row.channel[TransFre] == kNotSet) {
        row.refuse(field, text(TextId::gstrPasteEncodeWithoutTx));
    }
}

void PasteCheck::checkOnOff(PastedRow& row, Field field) const {
    const double value = row.channel[field];
    if (!isWhole(value, kNotSet, 1)) {
        row.refuse(field, text(TextId::gstrPasteBadYesNo, {fieldName(field), shortestText(value)}));
    }
}

PasteFailure PasteCheck::failure(const PastedRow& row, int channel) const {
    return {row.line, channel, joinReasons(row.reasons, context_.language)};
}

std::string pasteFailureMessage(const std::vector<PasteFailure>& failures, int language) {
    if (failures.size() == 1 && failures.front().row == 0) {
        return failures.front().reason;
    }
    std::string message(interfaceText(TextId::gstrPasteFailed, language));
    for (const PasteFailure& failure : failures) {
        message += "\n" + fillText(interfaceText(TextId::gstrPasteRow, language),
                                   {std::to_string(failure.row),
                                    std::to_string(failure.channel + 1), failure.reason});
    }
    return message;
}

} // namespace norvel
