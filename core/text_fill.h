#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace norvel {

// `pattern` with %1, %2, ... replaced by the values in order, in one pass, so a value that
// holds "%2" stays as it is. A marker without a value stays in the text.
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> values);
std::string fillText(std::string_view pattern, std::span<const std::string> values);

} // namespace norvel
