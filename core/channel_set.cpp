#include "core/channel_set.h"

#include "core/text_fill.h"

#include <algorithm>

namespace norvel {

const std::string& SetText::in(int language) const {
    return language == kChinese && !chinese.empty() ? chinese : english;
}

SetChannelList SetChannelList::all() {
    SetChannelList list;
    list.all_ = true;
    return list;
}

bool SetChannelList::covers(int number) const {
    return all_ || std::any_of(ranges_.begin(), ranges_.end(), [number](const auto& range) {
               return range.first <= number && number <= range.second;
           });
}

std::string SetChannelList::text() const {
    if (all_) {
        return "all";
    }
    std::string text;
    for (const auto& [first, last] : ranges_) {
        text += (text.empty() ? "" : ", ") + std::to_string(first);
        if (last != first) {
            text += "-" + std::to_string(last);
        }
    }
    return text.empty() ? "none" : text;
}

std::optional<double> SetRules::powerLimitOf(int number) const {
    for (const PowerLimit& limit : powerLimits.value) {
        if (limit.channels.covers(number)) {
            return limit.watts;
        }
    }
    return std::nullopt;
}

std::string channelSetErrorText(const ChannelSetError& error, int language) {
    const std::string reason = textIn(error.reason, language);
    if (error.line == 0) {
        return fillText(interfaceText(TextId::gstrSetErrorInFile, language), {error.file, reason});
    }
    return fillText(interfaceText(TextId::gstrSetErrorAtLine, language),
                    {error.file, std::to_string(error.line), reason});
}

} // namespace norvel
