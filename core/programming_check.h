#pragma once

#include "core/channel_set.h"
#include "core/model_band.h"
#include "core/radio_image.h"

#include <string>
#include <vector>

namespace norvel {

// What a finding is about.
enum class CheckRule {
    Band,        // a frequency outside the model's band
    Step,        // a frequency off the model's raster
    Duplicate,   // the same receive frequency and decode as an earlier channel
    ReceiveOnly, // transmitting on a channel of a receive-only set
    Licence,     // transmitting where a licence is needed: a note
    Bandwidth,   // wide bandwidth beside channels of a set that needs narrow
    TimeOut,     // the time-out timer off or above a set's limit
    Power,       // channels whose power limit the radio may exceed
};

// One thing the check found: the rule, the channels and the set it concerns, and the
// values its sentence names. Worded by findingSentence in either language.
struct CheckFinding {
    CheckRule rule = CheckRule::Band;
    std::vector<int> channels; // 0..15, ascending; the first is the one it is about
    SetText set;               // empty for the rules of the band, the step and duplicates
    SetText source;            // where the set's rule comes from
    TextId sentence = TextId::gstrFindBandReceive;
    std::vector<std::string> values; // %4 on; %1 is the channels, %2 the set, %3 the source

    // A note says what to be aware of; it is not an error.
    bool isNote() const { return rule == CheckRule::Licence; }
};

struct CheckInput {
    const Programming& programming;
    const Catalogue& catalogue;
    Pmr446Plan plan = Pmr446Plan::Channels8;
    const std::vector<ChannelSet>& sets;
};

// Every finding: first those of single channels in channel order, then those of the
// radio-wide settings (bandwidth, time-out) and of power, set by set. Where a channel is a
// channel of several sets (an FRS channel is also a GMRS one), a set's rule is found only
// when none of the others lets the channel off it.
std::vector<CheckFinding> checkProgramming(const CheckInput& input);

// Whether any finding is more than a note.
bool hasErrors(const std::vector<CheckFinding>& findings);

// The plain sentence of a finding, naming its channels, its set and the source of its rule.
std::string findingSentence(const CheckFinding& finding, int language);

// The rule's name for the list's column, e.g. "Bandwidth".
std::string checkRuleName(CheckRule rule, int language);

// The channels as a sentence names them: "channel 5", "channels 1-4, 7" (shown 1..16).
std::string channelsText(const std::vector<int>& channels, int language);

// Their numbers alone, runs of consecutive channels as ranges: "1-4, 7".
std::string channelNumbersText(const std::vector<int>& channels, int language);

} // namespace norvel
