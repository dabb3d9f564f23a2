#include "core/codecs.h"
#include "core/image_bytes.h"
#include "core/radio_image.h"

#include <algorithm>

namespace norvel {

namespace {

constexpr int kModelParamCount = 8;
constexpr int kUnsetSql = 5;
constexpr int kUnsetMoni = 3;
constexpr int kUnsetTimeOut = 0;

bool isByteValue(int value) {
    return value >= 0 && value <= 255;
}

EncodeError checkModel(int model, const Catalogue& catalogue) {
    if (model < 0 || model >= static_cast<int>(catalogue.models.size())) {
        return EncodeError::NoModel;
    }
    const RadioModel& radioModel = catalogue.models[static_cast<std::size_t>(model)];
    if (modelCodeNumber(radioModel) < 0) {
        return EncodeError::BadModelCode;
    }
    if (!std::all_of(radioModel.params.begin(), radioModel.params.end(), isByteValue)) {
        return EncodeError::BadModelParameter;
    }
    return EncodeError::None;
}

void writeChannelNumberTable(RadioImage& image) {
    for (int i = 1; i <= kChannelCount; ++i) {
        image[kChannelNumberTableOffset + i - 1] = static_cast<std::uint8_t>(i);
    }
}

void writeModelBlock(RadioImage& image, const RadioModel& model) {
    for (int j = 0; j < kModelParamCount; ++j) {
        image[kModelBlockOffset + j] = static_cast<std::uint8_t>(model.params[j]);
    }
    image[kModelCodeOffset] = static_cast<std::uint8_t>(modelCodeNumber(model));
}

std::uint8_t positionOr(int position, int whenUnset) {
    return static_cast<std::uint8_t>(position == -1 ? whenUnset : position);
}

void writeFunctionBytes(RadioImage& image, const FunctionSettings& settings) {
    image[kFunctionByteOffset] = functionByte(settings.toneHint, settings.batSave);
    image[kSqlOffset] = positionOr(settings.sql, kUnsetSql);
    image[kMoniOffset] = positionOr(settings.moniKey, kUnsetMoni);
    image[kTimeOutOffset] = positionOr(settings.timeOut, kUnsetTimeOut);
}

template <std::size_t N>
void writeWord(RadioImage& image, int at, const std::array<std::uint8_t, N>& word) {
    std::copy(word.begin(), word.end(), image.begin() + at);
}

// False when a tone code of the channel cannot be stored.
bool writeChannelRecord(RadioImage& image, int record, const ChannelRow& row, int wideNarrow,
                        const QtDqtCatalogue& qtdqt) {
    const auto transQT = encodeQtDqt(row[TransQT], qtdqt);
    const auto receQT = encodeQtDqt(row[ReceQT], qtdqt);
    if (!transQT || !receQT) {
        return false;
    }
    image[record + kRecordInUse2] = kRecordInUseMark;
    image[record + kRecordInUse1] = kRecordInUseMark;
    image[record + kRecordFlags] = channelFlagByte(wideNarrow, row[Shift], row[ForbidTrans]);
    writeWord(image, record + kRecordTransQT, *transQT);
    writeWord(image, record + kRecordReceQT, *receQT);
    writeWord(image, record + kRecordTransFre, encodeFrequency(row[TransFre], true));
    writeWord(image, record + kRecordReceFre, encodeFrequency(row[ReceFre], false));
    return true;
}

int recordOffset(int channel) {
    return kChannelRecordsOffset + kChannelRecordSize * channel;
}

bool writeChannels(RadioImage& image, const Programming& programming, const QtDqtCatalogue& qtdqt) {
    const int wideNarrow = programming.settings.wideNarrow;
    for (int c = 0; c < kChannelCount; ++c) {
        image[recordOffset(c) + kRecordFlags] = kEmptyRecordFlags;
    }
    for (int c = 0; c < kChannelCount; ++c) {
        const ChannelRow& row = programming.channels[c];
        if (isChannelInUse(row) &&
            !writeChannelRecord(image, recordOffset(c), row, wideNarrow, qtdqt)) {
            return false;
        }
    }
    return true;
}

} // namespace

EncodeResult SetConvert(const Programming& programming, const Catalogue& catalogue) {
    if (const EncodeError error = checkModel(programming.model, catalogue);
        error != EncodeError::None) {
        return {std::nullopt, error};
    }
    RadioImage image = InitMatrixCode();
    writeChannelNumberTable(image);
    writeModelBlock(image, catalogue.models[static_cast<std::size_t>(programming.model)]);
    writeFunctionBytes(image, programming.settings);
    if (!writeChannels(image, programming, catalogue.qtdqt)) {
        return {std::nullopt, EncodeError::BadToneCode};
    }
    return {image, EncodeError::None};
}

} // namespace norvel
