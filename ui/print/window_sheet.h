#pragma once

#include "ui/print/channel_sheet.h"

namespace norvel {

class ProgrammingDocument;
struct WindowSettings;

// The channel sheet of the document's programming, as the window titled `title` shows it
// now in `language`.
ChannelSheet windowChannelSheet(const ProgrammingDocument& document, const WindowSettings& settings,
                                int language, const QString& title);

} // namespace norvel
