#pragma once

class QPalette;

namespace norvel {

// Whether the system asks programs for dark windows: Windows' own setting for programs, and
// elsewhere the palette the desktop gave the program at its start.
bool systemPrefersDark(const QPalette& desktopPalette);

} // namespace norvel
