#include "core/catalogue.h"

#include "core/text_trim.h"

#include <algorithm>
#include <charconv>

namespace norvel {

namespace {

bool isWholeNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

int ConverQTDQT(const QtDqtCatalogue& catalogue, std::string_view text) {
    const auto match = std::find(catalogue.codes.begin() + 1, catalogue.codes.end(), text);
    return match == catalogue.codes.end() ? 0 : static_cast<int>(match - catalogue.codes.begin());
}

bool isModelCodeNumeric(const RadioModel& model) {
    return isWholeNumber(trimBlanks(model.codeText));
}

int modelCodeNumber(const RadioModel& model) {
    std::string_view text = trimBlanks(model.codeText);
    if (!isWholeNumber(text)) {
        return -1;
    }
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = -1;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && value >= 0 && value <= 255 ? value : -1;
}

} // namespace norvel
