/*
 * Runs the radio simulator executable as a child process for the lifetime of a SimProcess and
 * learns its device path from the first line it prints. Standard error is forwarded to the test's
 * own, and the constructor blocks until a full line arrives or a wait fails or times out. stop,
 * which the destructor also calls, interrupts the simulator and reports whether it exited cleanly.
 */
#include "sim_process.h"

#include <csignal>

namespace norvel::testing {

namespace {

// Used both as the limit for each wait on startup output and as the limit for a graceful stop.
constexpr int kStartMs = 10'000;

} // namespace

SimProcess::SimProcess(const QStringList& arguments) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(NORVEL_RADIO_SIM), arguments);
    // One wait can deliver part of a line, so waiting repeats until a whole line is buffered or a
    // wait fails.
    while (!process_.canReadLine() && process_.waitForReadyRead(kStartMs)) {
    }
    // If no line arrived, this reads nothing and the path stays empty.
    devicePath_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
}

SimProcess::~SimProcess() {
    stop();
}

bool SimProcess::stop() {
    // Already ended: report only whether that exit was normal with code 0.
    if (process_.state() == QProcess::NotRunning) {
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }
    ::kill(pid_t(process_.processId()), SIGINT);
    // If the interrupt is not obeyed in time, the process is killed and the stop counts as
    // unclean.
    if (!process_.waitForFinished(kStartMs)) {
        process_.kill();
        process_.waitForFinished();
        return false;
    }
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

} // namespace norvel::testing
