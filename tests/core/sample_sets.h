#pragma once

#include "core/channel_set.h"

#include <string>

namespace norvel::testing {

// CHIRP CSV rows "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode"
// after the header, for building small sets.
std::string setCsv(const std::string& rows);

// The sets are read by the set reader from texts, like files from disk:
// - "PMR446": 16 narrow channels 446.00625-446.19375 MHz, licence-free, 180 s, 0.5 W that
//   a handheld may exceed except a model of the 446 band;
// - "Business": 450.1125 / 455.1125 MHz and 450.0125 simplex, licence needed, wide allowed;
// - "Weather": 162.550 MHz, receive-only.
ChannelSet pmr446Set();
ChannelSet businessSet();
ChannelSet weatherSet();

} // namespace norvel::testing
