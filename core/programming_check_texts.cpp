#include "core/programming_check.h"
#include "core/text_fill.h"

#include <cctype>

namespace norvel {

std::string channelNumbersText(const std::vector<int>& channels, int language) {
    const std::string separator = language == kEnglish ? ", " : "、";
    std::string text;
    for (std::size_t at = 0; at < channels.size();) {
        std::size_t end = at;
        while (end + 1 < channels.size() && channels[end + 1] == channels[end] + 1) {
            ++end;
        }
        text += (text.empty() ? "" : separator) + std::to_string(channels[at] + 1);
        if (end > at) {
            text += "–" + std::to_string(channels[end] + 1);
        }
        at = end + 1;
    }
    return text;
}

std::string channelsText(const std::vector<int>& channels, int language) {
    const TextId word =
        channels.size() == 1 ? TextId::gstrFindChannelOne : TextId::gstrFindChannels;
    return fillText(interfaceText(word, language), {channelNumbersText(channels, language)});
}

std::string findingSentence(const CheckFinding& finding, int language) {
    std::vector<std::string> values = {channelsText(finding.channels, language),
                                       finding.set.in(language), finding.source.in(language)};
    values.insert(values.end(), finding.values.begin(), finding.values.end());
    std::string sentence = fillText(interfaceText(finding.sentence, language), values);
    if (!sentence.empty()) {
        sentence.front() = char(std::toupper(static_cast<unsigned char>(sentence.front())));
    }
    return sentence;
}

std::string checkRuleName(CheckRule rule, int language) {
    static constexpr TextId kNames[] = {TextId::gstrRuleBand,      TextId::gstrRuleStep,
                                        TextId::gstrRuleDuplicate, TextId::gstrRuleReceiveOnly,
                                        TextId::gstrRuleLicence,   TextId::gstrRuleBandwidth,
                                        TextId::gstrRuleTimeOut,   TextId::gstrRulePower};
    return std::string(interfaceText(kNames[int(rule)], language));
}

} // namespace norvel
