#include "cli/interruption.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#ifdef Q_OS_WIN
#include <iostream>
#include <string>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace norvel::cli {

namespace {

constexpr int kCheckMs = 100;

std::atomic<bool> stopRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void requestStop(int) {
    stopRequested = true;
}

#ifndef Q_OS_WIN
// A byte of input, waiting in short steps so that Ctrl+C is noticed; -1 at the end of the
// input or when interrupted.
int nextInputByte() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (!interrupted()) {
        if (poll(&input, 1, kCheckMs) <= 0) {
            continue;
        }
        unsigned char byte = 0;
        return ::read(STDIN_FILENO, &byte, 1) == 1 ? byte : -1;
    }
    return -1;
}
#endif

} // namespace

void catchInterruptions() {
#ifdef Q_OS_WIN
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
#else
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
    }
#endif
}

bool interrupted() {
    return stopRequested;
}

void pauseUnlessInterrupted(int milliseconds) {
    for (int waited = 0; waited < milliseconds && !interrupted(); waited += kCheckMs) {
        QThread::msleep(std::min(kCheckMs, milliseconds - waited));
    }
}

bool waitForEnter() {
#ifdef Q_OS_WIN
    std::string line;
    return bool(std::getline(std::cin, line)) && !interrupted();
#else
    for (int byte = nextInputByte(); byte >= 0; byte = nextInputByte()) {
        if (byte == '\n') {
            return true;
        }
    }
    return false;
#endif
}

} // namespace norvel::cli
