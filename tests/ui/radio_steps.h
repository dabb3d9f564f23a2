#pragma once

#include "ui_fixture.h"

namespace norvel::test {

// Presses Read or Write in the communication dialog that `command` opens and tells whether
// the dialog closed itself, as it does on success.
bool pressReadWrite(UiWindow& ui, const char* command);

// Channel 1 with a repeater shift, channel 6 with an encode tone.
void fillChannels(UiWindow& ui);

// Empties the channel table with File > New, so that a read has something to fill.
void startNewProgramming(UiWindow& ui);

// Fills the channels, writes them to the radio on the configured port, empties the table and
// reads the radio back: true when both sessions succeed and the channels come back.
bool channelsComeBack(UiWindow& ui);

} // namespace norvel::test
