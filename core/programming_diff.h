#pragma once

#include "core/radio_image.h"

#include <vector>

namespace norvel {

// One value in which two programmings differ: the model, a radio-wide setting, or one field
// (0 to 5) of one channel.
struct ProgrammingDifference {
    enum class Kind { Model, Setting, ChannelField };
    Kind kind = Kind::Model;
    FunctionSetting setting = FunctionSetting::MoniKey; // Kind::Setting
    int channel = 0;                                    // Kind::ChannelField: 0..15
    Field field = ReceFre;                              // Kind::ChannelField

    bool operator==(const ProgrammingDifference&) const = default;
};

// Every difference, in the window's order: model, the settings as the window lists them,
// then channel by channel the fields in the grid's order. A channel not in use counts as
// all fields not set, whatever else it holds; frequencies count as the grid shows them
// (to 10 Hz).
std::vector<ProgrammingDifference> compareProgrammings(const Programming& mine,
                                                       const Programming& other);

// `mine` with the other side's value taken for each chosen difference. Taking the model
// changes only the model: channels and settings stay, so channels outside the new band
// are kept as they are. A channel that is in use on one side only is taken whole, since
// its fields mean nothing apart; taking a transmit frequency that one side lacks also takes
// the QT/DQT encode, which goes with it.
Programming takeOtherValues(const Programming& mine, const Programming& other,
                            const std::vector<ProgrammingDifference>& chosen);

} // namespace norvel
