#pragma once

#include "core/interface_texts.h"

#include <QString>

namespace norvel {

// The named text in `language` (kChinese or kEnglish) as a QString.
inline QString uiText(TextId id, int language) {
    const std::string_view text = interfaceText(id, language);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace norvel
