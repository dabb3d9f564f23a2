#pragma once

class QThread;

namespace norvel {

// Starts a thread that runs radio sessions. Every such thread starts here, so that what these
// threads need of the whole process is in place before main.
void startSessionThread(QThread& thread);

} // namespace norvel
