#pragma once

namespace norvel::cli {

// From now on Ctrl+C (and SIGTERM) ask the program to stop instead of ending it at once, so
// that a radio being written is finished and the count of radios is still reported.
void catchInterruptions();

bool interrupted();

// Sleeps for about `milliseconds`, less when interrupted.
void pauseUnlessInterrupted(int milliseconds);

// Waits for the user to press Enter; false at the end of the input or when interrupted.
bool waitForEnter();

} // namespace norvel::cli
