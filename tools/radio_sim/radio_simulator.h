#pragma once

#include "tools/radio_sim/conversation_log.h"
#include "tools/radio_sim/virtual_radio.h"

#include <QByteArray>
#include <chrono>
#include <csignal>
#include <functional>

namespace norvel::sim {

struct LineTiming {
    int baud = 9600; // 10 bits a byte; 0 moves bytes as fast as the terminal does
    int turnaroundMs = 0;
};

// Serves a virtual radio on a pseudo-terminal. A pseudo-terminal moves bytes at once, so
// both directions are paced here: a received byte counts as arrived one byte time after
// the one before it, and answers leave one byte time apart.
class RadioSimulator {
  public:
    using Clock = std::chrono::steady_clock;

    RadioSimulator(int fd, VirtualRadio& radio, LineTiming timing, ConversationLog& log);

    // Runs until `stop` is set or the radio has vanished. `writesSettled` runs when the line has
    // been quiet for a moment after blocks were written, that is when a write session has ended.
    void run(const volatile std::sig_atomic_t& stop, const std::function<void()>& writesSettled);

  private:
    bool receiveAndAnswer();
    void send(const QByteArray& answer, Clock::time_point earliest);
    Clock::duration byteTime() const;

    int fd_;
    VirtualRadio& radio_;
    LineTiming timing_;
    ConversationLog& log_;
    Clock::time_point receivedUpTo_{};
    Clock::time_point sentUpTo_{};
};

} // namespace norvel::sim
