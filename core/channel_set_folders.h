#pragma once

#include "core/channel_set.h"

#include <filesystem>

namespace norvel {

// Where sets are kept, relative to the program folder: the shipped ones, and the user's own
// in the same form.
inline constexpr std::string_view kShippedSetsFolder = "ChannelSets";
inline constexpr std::string_view kUsersSetsFolder = "MyChannelSets";

// Every "NAME.csv" with its "NAME.rules" in `shipped`, then in `usersOwn`, each folder in the
// order of the names. A file that cannot be read or used is an error of the library naming
// it, and the other sets stay usable; a user's set named as a shipped one is refused. A
// folder that does not exist holds no sets.
ChannelSetLibrary loadChannelSets(const std::filesystem::path& shipped,
                                  const std::filesystem::path& usersOwn);

// The set named `id` (the file name without ".csv", in any case); null when none is.
const ChannelSet* findChannelSet(const ChannelSetLibrary& library, std::string_view id);

} // namespace norvel
