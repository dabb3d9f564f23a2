#include "link/session_threads.h"

#include <QThread>

namespace norvel {

#ifdef __MINGW32__
namespace {
// MinGW frees a thread's thread_local storage before running the destructors registered for
// it, and Qt keeps its regular expression JIT's stack in one: a session thread that matched a
// pattern crashed as it ended and left the process unable to exit. Without the JIT there is
// no such stack. Qt reads the setting once, at the first pattern, so it is set before main.
[[maybe_unused]] const bool regexJitOff = qputenv("QT_ENABLE_REGEXP_JIT", "0");
} // namespace
#endif

void startSessionThread(QThread& thread) {
    thread.start();
}

} // namespace norvel
