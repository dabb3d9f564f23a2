#include "core/interface_texts.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace norvel {
namespace {

// The placeholders a text fills in (%1, %2, ...), so both languages take the same values.
std::multiset<std::string> placeholders(std::string_view text) {
    static const std::regex marker("%[0-9]+");
    std::multiset<std::string> found;
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), marker);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// English needs no word before the out-of-range message; Chinese does.
bool mayBeEmptyInEnglish(TextId id) {
    return id == TextId::gstrRangeRece || id == TextId::gstrRangeTrans;
}

TEST(InterfaceTexts, EveryTextExistsInBothLanguagesWithTheSamePlaceholders) {
    for (int index = 0; index < static_cast<int>(TextId::Count); ++index) {
        const auto id = static_cast<TextId>(index);
        const std::string_view chinese = interfaceText(id, kChinese);
        const std::string_view english = interfaceText(id, kEnglish);
        SCOPED_TRACE("text " + std::to_string(index) + ": " + std::string(chinese));
        EXPECT_FALSE(chinese.empty());
        if (!mayBeEmptyInEnglish(id)) {
            EXPECT_FALSE(english.empty());
        }
        EXPECT_EQ(placeholders(chinese), placeholders(english));
    }
}

TEST(InterfaceTexts, AnyLanguageOtherThanEnglishGetsChinese) {
    EXPECT_EQ(interfaceText(TextId::gstrReady, 0), "就绪");
    EXPECT_EQ(interfaceText(TextId::gstrReady, kChinese), "就绪");
    EXPECT_EQ(interfaceText(TextId::gstrReady, kEnglish), "Ready");
}

} // namespace
} // namespace norvel
