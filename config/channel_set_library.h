#pragma once

#include "core/channel_set.h"

#include <QString>

namespace norvel {

// The user's own sets: "MyChannelSets" in the program folder.
QString usersSetsFolder(const QString& programFolder);

// The sets shipped beside this program (or in "../share/norvel" for an installed copy) and
// then the user's own sets of `programFolder`.
ChannelSetLibrary loadChannelSetLibrary(const QString& programFolder);

} // namespace norvel
