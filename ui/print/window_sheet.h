#pragma once

#include "ui/print/channel_sheet.h"

namespace norvel {

class frmMain;

// The channel sheet of the window's programming, as the window shows it now.
ChannelSheet windowChannelSheet(const frmMain& window);

} // namespace norvel
