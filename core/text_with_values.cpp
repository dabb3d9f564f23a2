#include "core/text_with_values.h"

#include "core/text_fill.h"

namespace norvel {

std::string textIn(const TextWithValues& text, int language) {
    return fillText(interfaceText(text.id, language), text.values);
}

} // namespace norvel
