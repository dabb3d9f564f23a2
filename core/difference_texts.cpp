#include "core/difference_texts.h"

#include "core/interface_texts.h"
#include "core/programming_texts.h"

namespace norvel {

namespace {

using Kind = ProgrammingDifference::Kind;

std::string valueText(const ProgrammingDifference& difference, const Programming& side,
                      const Catalogue& catalogue, int language) {
    switch (difference.kind) {
    case Kind::Model:
        return modelNameText(catalogue, side.model);
    case Kind::Setting:
        return functionSettingText(difference.setting,
                                   settingPosition(side.settings, difference.setting), language);
    case Kind::ChannelField:
        break;
    }
    if (difference.channel < 0 || difference.channel >= kChannelCount) {
        return {};
    }
    return channelFieldText(side.channels[difference.channel], difference.field, catalogue.qtdqt,
                            language);
}

} // namespace

DifferenceTexts describeDifference(const ProgrammingDifference& difference, const Programming& mine,
                                   const Programming& other, const Catalogue& catalogue,
                                   int language) {
    DifferenceTexts texts;
    switch (difference.kind) {
    case Kind::Model:
        texts.where = interfaceText(TextId::gstrFraTypeSel, language);
        texts.field = modelLabelText(language);
        break;
    case Kind::Setting:
        texts.where = interfaceText(TextId::gstrFraFuncSet, language);
        texts.field = functionSettingName(difference.setting, language);
        break;
    case Kind::ChannelField:
        texts.where = channelName(difference.channel, language);
        texts.field = channelFieldName(difference.field, language);
        break;
    }
    texts.mine = valueText(difference, mine, catalogue, language);
    texts.other = valueText(difference, other, catalogue, language);
    return texts;
}

} // namespace norvel
