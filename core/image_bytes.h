#pragma once

#include <cstdint>
#include <optional>

// Bit tables that the encoder and the decoder share.
namespace norvel {

// Offsets inside a 16-byte channel record.
inline constexpr int kRecordReceFre = 0;
inline constexpr int kRecordTransFre = 4;
inline constexpr int kRecordReceQT = 8;
inline constexpr int kRecordTransQT = 10;
inline constexpr int kRecordFlags = 12;
inline constexpr int kRecordInUse1 = 13;
inline constexpr int kRecordInUse2 = 14;

inline constexpr std::uint8_t kEmptyRecordFlags = 0xFB;
inline constexpr std::uint8_t kRecordInUseMark = 0x01;

struct ChannelFlags {
    int wideNarrow = 0; // 1 = Narrow
    int shift = 0;
    int forbidTrans = 0;
};

// The flag byte of a channel; 0xFB unless all three values are 0 or 1.
std::uint8_t channelFlagByte(int wideNarrow, double shift, double forbidTrans);

// The three values a flag byte stands for; nullopt for bytes below 0xF8.
std::optional<ChannelFlags> readChannelFlags(std::uint8_t byte);

// Beep tone and battery save positions; -1 (nothing selected) counts as ON.
std::uint8_t functionByte(int toneHint, int batSave);

struct FunctionBits {
    int toneHint = 0;
    int batSave = 0;
};

// The two positions a function byte stands for; nullopt for bytes below 0xFC.
std::optional<FunctionBits> readFunctionByte(std::uint8_t byte);

} // namespace norvel
