#include "core/image_decoder.h"

#include "core/codecs.h"
#include "core/image_bytes.h"
#include "core/number_text.h"

#include <variant>

namespace norvel {

namespace {

using GridRow = std::array<std::string, kFieldCount>;

struct NoMatch {};
struct NotANumber {};
using ModelSearch = std::variant<int, NoMatch, NotANumber>;

// The first model whose code equals the image's; a code text that is not a number on the
// way stops the search as it stops the radio's own decoding.
ModelSearch findModel(std::uint8_t code, const Catalogue& catalogue) {
    for (std::size_t i = 0; i < catalogue.models.size(); ++i) {
        const RadioModel& model = catalogue.models[i];
        if (!isModelCodeNumeric(model)) {
            return NotANumber{};
        }
        if (modelCodeNumber(model) == code) {
            return static_cast<int>(i);
        }
    }
    return NoMatch{};
}

void changeModel(DecodeResult& result, int model, const FunctionSettings& defaults) {
    result.programming.model = model;
    DefaultParameter(result.programming.settings, defaults);
    InitChannelParameter(result.programming.channels);
    result.grid = ChannelGrid{};
    result.modelChanged = true;
}

void applyFunctionByte(FunctionSettings& settings, std::uint8_t byte) {
    if (const auto bits = readFunctionByte(byte)) {
        settings.toneHint = bits->toneHint;
        settings.batSave = bits->batSave;
    }
}

DecodeStop applyListBytes(FunctionSettings& settings, const RadioImage& image) {
    if (!selectListPosition(settings.sql, image[kSqlOffset], kSqlItems)) {
        return DecodeStop::Squelch;
    }
    if (!selectListPosition(settings.moniKey, image[kMoniOffset], kMoniKeyItems)) {
        return DecodeStop::Monitor;
    }
    if (!selectListPosition(settings.timeOut, image[kTimeOutOffset], kTimeOutItems)) {
        return DecodeStop::TimeOut;
    }
    return DecodeStop::None;
}

class ChannelDecoder {
  public:
    ChannelDecoder(const RadioImage& image, const Catalogue& catalogue, const GridTexts& texts)
        : image_(image), qtdqt_(catalogue.qtdqt), texts_(texts) {}

    void decode(int channel, DecodeResult& result) {
        const int record = kChannelRecordsOffset + kChannelRecordSize * channel;
        ChannelRow& row = result.programming.channels[channel];
        GridRow& cells = result.grid.texts[channel];
        result.grid.rowInUse[channel] = isRecordInUse(record);
        if (!result.grid.rowInUse[channel]) {
            row.fill(kNotSet);
            cells.fill({});
            return;
        }
        applyFlags(record, row, cells, result.programming.settings);
        const bool hasTransFre = byteAt(record + kRecordTransFre + 3) != 0xFF;
        decodeTone(record + kRecordTransQT, hasTransFre, row[TransQT], cells[TransQT]);
        decodeTone(record + kRecordReceQT, true, row[ReceQT], cells[ReceQT]);
        if (hasTransFre) {
            decodeFrequencyInto(record + kRecordTransFre, row[TransFre], cells[TransFre]);
        } else {
            row[TransFre] = kNotSet;
            cells[TransFre].clear();
        }
        decodeFrequencyInto(record + kRecordReceFre, row[ReceFre], cells[ReceFre]);
    }

  private:
    std::uint8_t byteAt(int index) const { return image_[static_cast<std::size_t>(index)]; }

    bool isRecordInUse(int record) const {
        return byteAt(record + kRecordInUse2) != 0xFF && byteAt(record + kRecordInUse1) != 0xFF;
    }

    void applyFlags(int record, ChannelRow& row, GridRow& cells, FunctionSettings& settings) {
        if (const auto flags = readChannelFlags(byteAt(record + kRecordFlags))) {
            flags_ = *flags;
        }
        row[ForbidTrans] = flags_.forbidTrans;
        row[Shift] = flags_.shift;
        selectListPosition(settings.wideNarrow, flags_.wideNarrow, kWideNarrowItems);
        cells[ForbidTrans] = flags_.forbidTrans == 1 ? texts_.yes : texts_.no;
        cells[Shift] = flags_.shift == 1 ? texts_.yes : texts_.no;
    }

    // An absent tone is "none" when the channel can transmit (or for the decode tone), and
    // not set at all for the encode tone of a receive-only channel.
    void decodeTone(int at, bool absentMeansNone, double& field, std::string& cell) const {
        const QtDqtWord word{byteAt(at), byteAt(at + 1)};
        const auto position = decodeQtDqt(word, qtdqt_);
        if (!position) {
            field = absentMeansNone ? 0 : kNotSet;
            cell = absentMeansNone ? texts_.none : std::string();
            return;
        }
        field = *position;
        cell = toneText(*position);
    }

    std::string toneText(int position) const {
        if (position == 0) {
            return {};
        }
        const std::string& shown = qtdqt_.shows[static_cast<std::size_t>(position)];
        return position <= kQtLast ? formatTone(shown) : shown;
    }

    void decodeFrequencyInto(int at, double& field, std::string& cell) const {
        const FrequencyWord word{byteAt(at), byteAt(at + 1), byteAt(at + 2), byteAt(at + 3)};
        field = decodeFrequency(word);
        cell = formatFrequency(field);
    }

    const RadioImage& image_;
    const QtDqtCatalogue& qtdqt_;
    const GridTexts& texts_;
    ChannelFlags flags_; // carried over to channels whose flag byte is unknown
};

} // namespace

DecodeResult SoftDisplay(const RadioImage& image, const DecodeInput& before,
                         const Catalogue& catalogue, const FunctionSettings& defaults,
                         const GridTexts& texts) {
    DecodeResult result{before.programming, before.grid};
    const ModelSearch search = findModel(image[kModelCodeOffset], catalogue);
    if (std::holds_alternative<NotANumber>(search)) {
        result.stop = DecodeStop::ModelCode;
        return result;
    }
    if (const int* model = std::get_if<int>(&search); model && *model != result.programming.model) {
        changeModel(result, *model, defaults);
    }
    applyFunctionByte(result.programming.settings, image[kFunctionByteOffset]);
    result.stop = applyListBytes(result.programming.settings, image);
    if (!result.complete()) {
        return result;
    }
    ChannelDecoder channels(image, catalogue, texts);
    for (int c = 0; c < kChannelCount; ++c) {
        channels.decode(c, result);
    }
    return result;
}

} // namespace norvel
