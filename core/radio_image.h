#pragma once

#include "core/catalogue.h"
#include "core/channel_table.h"
#include "core/function_settings.h"

#include <array>
#include <cstdint>
#include <optional>

namespace norvel {

inline constexpr int kImageSize = 1074;
inline constexpr int kImageHeaderSize = 50; // header bytes never travel to the radio
inline constexpr int kRadioMemorySize = 1024;

using RadioImage = std::array<std::uint8_t, kImageSize>;
using LeadCode = std::array<std::uint8_t, 8>;

inline constexpr LeadCode kLeadCode = {0x02, 0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D};

// Image offsets.
inline constexpr int kChannelRecordsOffset = 66; // channel c at 66 + 16c
inline constexpr int kChannelRecordSize = 16;
inline constexpr int kChannelNumberTableOffset = 690;
inline constexpr int kFunctionByteOffset = 1010;
inline constexpr int kSqlOffset = 1011;
inline constexpr int kMoniOffset = 1012;
inline constexpr int kTimeOutOffset = 1013;
inline constexpr int kModelBlockOffset = 1026;
inline constexpr int kModelCodeOffset = 1028;

// Everything a programming is made of: what the encoder reads and the decoder writes.
struct Programming {
    int model = -1; // model list position
    FunctionSettings settings;
    ChannelTable channels = emptyChannelTable();

    bool operator==(const Programming&) const = default;
};

// The blank image: 0xFF, "VUD55E" at 0, "V0100" at 10.
RadioImage InitMatrixCode();

enum class EncodeError {
    None,
    NoModel,           // no model selected, or a position the catalogue does not hold
    BadModelCode,      // model code not a number 0..255
    BadModelParameter, // a model parameter outside 0..255
    BadToneCode,       // a QT/DQT code text that does not pack into bytes
};

struct EncodeResult {
    std::optional<RadioImage> image; // set exactly when error == None
    EncodeError error = EncodeError::None;
};

// Builds the whole image from scratch; never a partial one.
EncodeResult SetConvert(const Programming& programming, const Catalogue& catalogue);

} // namespace norvel
