#pragma once

#include "core/text_with_values.h"

#include <QString>

namespace norvel {

// The named text in `language` (kChinese or kEnglish) as a QString, for every Qt layer.
inline QString qtText(TextId id, int language) {
    const std::string_view text = interfaceText(id, language);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A text of the core with its values, in `language`.
inline QString qtText(const TextWithValues& text, int language) {
    return QString::fromStdString(textIn(text, language));
}

} // namespace norvel
