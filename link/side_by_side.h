#pragma once

#include <functional>

namespace norvel {

// Runs job(0) to job(count - 1) at the same time and returns once all have ended. The
// protocol's waits block their thread and a serial port may be used only by the thread that
// opened it, so each job gets a thread of its own and must open its own line. A single job
// runs on the calling thread.
void runSideBySide(int count, const std::function<void(int index)>& job);

} // namespace norvel
