#include "core/image_bytes.h"

namespace norvel {

namespace {

constexpr std::uint8_t kFlagBase = 0xF8;
constexpr std::uint8_t kFunctionBase = 0xFC;

bool isZeroOrOne(double value) {
    return value == 0 || value == 1;
}

} // namespace

std::uint8_t channelFlagByte(int wideNarrow, double shift, double forbidTrans) {
    if (!isZeroOrOne(wideNarrow) || !isZeroOrOne(shift) || !isZeroOrOne(forbidTrans)) {
        return kEmptyRecordFlags;
    }
    // Shift and lockout are stored inverted: a set bit means off.
    const int bits = wideNarrow << 2 | (shift == 0) << 1 | (forbidTrans == 0);
    return static_cast<std::uint8_t>(kFlagBase | bits);
}

std::optional<ChannelFlags> readChannelFlags(std::uint8_t byte) {
    if (byte < kFlagBase) {
        return std::nullopt;
    }
    return ChannelFlags{(byte >> 2) & 1, !(byte & 2), !(byte & 1)};
}

std::uint8_t functionByte(int toneHint, int batSave) {
    const int beepBit = toneHint == 0 || toneHint == -1;
    const int batSaveBit = batSave == 0 || batSave == -1;
    return static_cast<std::uint8_t>(kFunctionBase + beepBit + 2 * batSaveBit);
}

std::optional<FunctionBits> readFunctionByte(std::uint8_t byte) {
    if (byte < kFunctionBase) {
        return std::nullopt;
    }
    return FunctionBits{!(byte & 1), !(byte & 2)};
}

} // namespace norvel
