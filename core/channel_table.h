#pragma once

#include <array>

namespace norvel {

inline constexpr int kChannelCount = 16;
inline constexpr int kFieldCount = 8;
inline constexpr double kNotSet = -1.0;

// Field numbers of one channel row; fields 6 and 7 are reserved and always kNotSet.
enum Field : int {
    ReceFre = 0,     // MHz
    TransFre = 1,    // MHz, kNotSet = receive-only channel
    ReceQT = 2,      // QT/DQT list position, 0 = none
    TransQT = 3,     // QT/DQT list position, 0 = none
    ForbidTrans = 4, // busy channel lockout, 0 or 1
    Shift = 5,       // beat frequency shift, 0 or 1
};

using ChannelRow = std::array<double, kFieldCount>;
using ChannelTable = std::array<ChannelRow, kChannelCount>;

// Channel raster: 12.5 kHz, in 10 Hz units and in MHz.
inline constexpr int kFreStep = 1250;
inline constexpr double kFreStepMHz = 0.0125;

void InitChannelParameter(ChannelTable& table);

// A row with every field not set: a channel not in use.
inline ChannelRow emptyChannelRow() {
    ChannelRow row;
    row.fill(kNotSet);
    return row;
}

// A table with every cell not set, for initialising members.
inline ChannelTable emptyChannelTable() {
    ChannelTable table;
    InitChannelParameter(table);
    return table;
}

// A channel is in use exactly when its receive frequency is set.
inline bool isChannelInUse(const ChannelRow& row) {
    return row[ReceFre] != kNotSet;
}

} // namespace norvel
