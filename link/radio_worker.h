#pragma once

#include <QThread>
#include <functional>

namespace norvel {

// A thread of its own for radio sessions, whose waits on the line would otherwise hold up the
// thread that asked for them. Jobs run there one after another. A serial line is used by one
// thread at a time: the system's opens its port on the thread that uses it.
class RadioWorker {
  public:
    RadioWorker();
    ~RadioWorker(); // after the job under way
    RadioWorker(const RadioWorker&) = delete;
    RadioWorker& operator=(const RadioWorker&) = delete;

    // Runs `job` on the worker's thread and returns at once.
    void post(std::function<void()> job);
    // Runs `job` on the worker's thread and returns once it has ended. Meanwhile the calling
    // thread takes its events, all but the user's input, which waits until then as it would
    // for a busy window: the window repaints and its timers fire, and what the job reports
    // by queued signals arrives, while nothing the user does starts another command.
    void run(const std::function<void()>& job);

  private:
    QThread thread_;
    QObject* inThread_; // the receiver of jobs, on the worker's thread
};

} // namespace norvel
