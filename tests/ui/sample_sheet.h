#pragma once

#include "ui/print/channel_sheet.h"

namespace norvel::test {

// A sheet as the window fills it for a UHF radio with 11 channels in use, one of them
// receive-only, in `language`.
ChannelSheet sampleSheet(int language);

} // namespace norvel::test
