#include "core/programming_texts.h"

#include "core/interface_texts.h"
#include "core/number_text.h"
#include "core/text_fill.h"

#include <cmath>

namespace norvel {

namespace {

std::string text(TextId id, int language) {
    return std::string(interfaceText(id, language));
}

// A window label without the blanks and colon around it.
std::string label(TextId id, int language) {
    const std::string_view caption = interfaceText(id, language);
    const auto first = caption.find_first_not_of(" :");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(caption.substr(first, caption.find_last_not_of(" :") - first + 1));
}

// A table value that is a whole number from 0 to count - 1, as a list position.
int listPosition(double value, int count) {
    const bool whole = value == std::floor(value) && value >= 0 && value < count;
    return whole ? static_cast<int>(value) : -1;
}

std::string qtdqtText(double value, const QtDqtCatalogue& qtdqt, int language) {
    const int position = listPosition(value, kQtDqtLast + 1);
    if (position < 0) {
        return {};
    }
    return position == 0 ? text(TextId::gstrNone, language)
                         : qtdqt.shows[static_cast<std::size_t>(position)];
}

std::string yesNoText(double value, int language) {
    if (value != 0 && value != 1) {
        return {};
    }
    return text(value == 1 ? TextId::gstrYes : TextId::gstrNo, language);
}

std::string frequencyText(double mhz) {
    return mhz == kNotSet ? std::string() : formatFrequency(mhz);
}

const RadioModel* modelAt(const Catalogue& catalogue, int model) {
    const bool listed = model >= 0 && model < static_cast<int>(catalogue.models.size());
    return listed ? &catalogue.models[static_cast<std::size_t>(model)] : nullptr;
}

} // namespace

std::string channelFieldText(const ChannelRow& row, Field field, const QtDqtCatalogue& qtdqt,
                             int language) {
    if (!isChannelInUse(row)) {
        return {};
    }
    const double value = row[field];
    switch (field) {
    case ReceFre:
    case TransFre:
        return frequencyText(value);
    case ReceQT:
    case TransQT:
        return qtdqtText(value, qtdqt, language);
    case ForbidTrans:
    case Shift:
        return yesNoText(value, language);
    }
    return {};
}

std::string functionSettingText(FunctionSetting setting, int position, int language) {
    if (position < 0 || position >= settingItemCount(setting)) {
        return {};
    }
    switch (setting) {
    case FunctionSetting::MoniKey: {
        constexpr TextId items[] = {TextId::gstrOff, TextId::gstrMoniMomentary,
                                    TextId::gstrMoniLock, TextId::gstrSqlOffMomentary};
        return text(items[position], language);
    }
    case FunctionSetting::TimeOut:
        return position == 0 ? text(TextId::gstrOff, language) : std::to_string(30 * position);
    case FunctionSetting::Sql:
        return std::to_string(position);
    case FunctionSetting::BatSave:
    case FunctionSetting::ToneHint:
        return text(position == 0 ? TextId::gstrOn : TextId::gstrOff, language);
    case FunctionSetting::WideNarrow:
        return text(position == 0 ? TextId::gstrWide : TextId::gstrNarrow, language);
    }
    return {};
}

std::string modelNameText(const Catalogue& catalogue, int model) {
    const RadioModel* found = modelAt(catalogue, model);
    return found ? found->name : std::string();
}

std::string modelBandText(const Catalogue& catalogue, int model) {
    const RadioModel* found = modelAt(catalogue, model);
    return found ? found->band : std::string();
}

std::string channelFieldName(Field field, int language) {
    switch (field) {
    case ReceFre:
        return text(TextId::gstrLblReceFreDis, language);
    case TransFre:
        return text(TextId::gstrLblTransFreDis, language);
    case ReceQT:
        return text(TextId::gstrLblQTDQTDecodeDis, language);
    case TransQT:
        return text(TextId::gstrLblQTDQTEncodeDis, language);
    case ForbidTrans:
        return text(TextId::gstrLblForbidDis, language);
    case Shift:
        return text(TextId::gstrLblShiftDis, language);
    }
    return {};
}

std::string functionSettingName(FunctionSetting setting, int language) {
    switch (setting) {
    case FunctionSetting::MoniKey:
        return label(TextId::gstrLblMoni, language);
    case FunctionSetting::TimeOut:
        return label(TextId::gstrLblTransTimer, language);
    case FunctionSetting::Sql:
        return label(TextId::gstrLblSql, language);
    case FunctionSetting::BatSave:
        return label(TextId::gstrLblSavePow, language);
    case FunctionSetting::ToneHint:
        return label(TextId::gstrLblVoiceHint, language);
    case FunctionSetting::WideNarrow:
        break;
    }
    // The window never shows its wide/narrow label.
    return text(TextId::gstrNameWideNarrow, language);
}

std::string modelLabelText(int language) {
    return label(TextId::gstrLblType, language);
}

std::string channelName(int channel, int language) {
    return fillText(interfaceText(TextId::gstrNameChannel, language),
                    {std::to_string(channel + 1)});
}

} // namespace norvel
