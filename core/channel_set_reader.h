#pragma once

#include "core/channel_set.h"

#include <optional>
#include <string>
#include <string_view>

namespace norvel {

// A set as it lies on disk: a channel list in CHIRP's CSV form and its rules companion, a
// text of "key = value" lines (see data/ChannelSets/README.txt), each with the names of
// their files as messages should show them.
struct ChannelSetTexts {
    std::string csvFile;
    std::string csv;
    std::string rulesFile;
    std::string rules;
};

// Either a set or why it cannot be used; any text is safe to pass.
struct ChannelSetReading {
    std::optional<ChannelSet> set;
    std::optional<ChannelSetError> error;
};

// `id` names the set on the command line; `usersOwn` marks a set of the user's folder.
ChannelSetReading readChannelSet(const ChannelSetTexts& texts, std::string id, bool usersOwn);

// The rules companion alone: the set's name and rules, or the first fault with its line.
struct SetRulesReading {
    SetText name;
    SetRules rules;
    std::optional<ChannelSetError> error;
};
SetRulesReading readSetRules(std::string_view text, const std::string& file);

} // namespace norvel
