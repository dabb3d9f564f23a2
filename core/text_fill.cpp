#include "core/text_fill.h"

#include <vector>

namespace norvel {

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> byNumber(values);
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const bool marker = pattern[at] == '%' && at + 1 < pattern.size() &&
                            pattern[at + 1] >= '1' && pattern[at + 1] <= '9';
        const std::size_t number = marker ? std::size_t(pattern[at + 1] - '1') : byNumber.size();
        if (number < byNumber.size()) {
            text += byNumber[number];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace norvel
