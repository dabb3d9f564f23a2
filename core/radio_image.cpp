#include "core/radio_image.h"

#include <algorithm>
#include <string_view>

namespace norvel {

namespace {

constexpr std::string_view kIdentification = "VUD55E";
constexpr std::string_view kVersion = "V0100";
constexpr int kVersionOffset = 10;

} // namespace

RadioImage InitMatrixCode() {
    RadioImage image;
    image.fill(0xFF);
    std::copy(kIdentification.begin(), kIdentification.end(), image.begin());
    std::copy(kVersion.begin(), kVersion.end(), image.begin() + kVersionOffset);
    return image;
}

} // namespace norvel
