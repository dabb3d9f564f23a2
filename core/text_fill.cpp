#include "core/text_fill.h"

namespace norvel {

namespace {

template <typename Values> std::string fillFrom(std::string_view pattern, const Values& values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const bool marker = pattern[at] == '%' && at + 1 < pattern.size() &&
                            pattern[at + 1] >= '1' && pattern[at + 1] <= '9';
        const std::size_t number = marker ? std::size_t(pattern[at + 1] - '1') : values.size();
        if (number < values.size()) {
            text += *(values.begin() + number);
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
    return fillFrom(pattern, values);
}

std::string fillText(std::string_view pattern, std::span<const std::string> values) {
    return fillFrom(pattern, values);
}

} // namespace norvel
