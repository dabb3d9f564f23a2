#pragma once

#include "core/chirp_fault.h"
#include "core/squelch_code.h"

#include <optional>
#include <string>

namespace norvel {

// The squelch columns of a row of CHIRP's CSV, as text, with the values CHIRP writes when a
// column is unused.
struct ChirpSquelch {
    std::string toneMode; // "Tone"
    std::string rToneFreq = "88.5";
    std::string cToneFreq = "88.5";
    std::string dtcsCode = "023";
    std::string dtcsPolarity = "NN"; // transmit, then receive: N normal, R reversed
    std::string rxDtcsCode = "023";
    std::string crossMode = "Tone->Tone";
};

// What a channel sends when it transmits and needs to open its receiver.
struct ChannelSquelch {
    SquelchCode encode;
    SquelchCode decode;
};

// The simplest tone mode that says it: "", Tone, TSQL, DTCS, or Cross with its cross mode.
ChirpSquelch chirpSquelchOf(const ChannelSquelch& squelch);

// The codes the columns stand for; nullopt with `fault` set for what the radio cannot do
// (reverse squelch) and for values that are not CHIRP's.
std::optional<ChannelSquelch> channelSquelchOf(const ChirpSquelch& columns,
                                               std::optional<ChirpFault>& fault);

} // namespace norvel
