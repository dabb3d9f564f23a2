#pragma once

#include "core/interface_texts.h"

#include <string>
#include <vector>

namespace norvel {

// A text of the interface table with the values of its %1, %2, ..., kept apart from the
// language until it is shown, so that core code can say why without choosing a language.
struct TextWithValues {
    TextId id;
    std::vector<std::string> values;

    bool operator==(const TextWithValues&) const = default;
};

// The text in `language` (kChinese or kEnglish) with its values filled in.
std::string textIn(const TextWithValues& text, int language);

} // namespace norvel
