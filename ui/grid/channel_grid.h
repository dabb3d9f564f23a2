#pragma once

#include "core/radio_image.h"

namespace norvel {

class ChannelGridWidget;
class Messenger;
struct WindowSettings;

// Shows the channels in the grid as the editor commits them: a channel in use on the
// committed background, its frequencies in the warning colour when outside the band;
// an empty channel blank on the empty-cell background.
void showChannels(ChannelGridWidget& grid, const Programming& programming,
                  const WindowSettings& settings, const Messenger& texts);

} // namespace norvel
