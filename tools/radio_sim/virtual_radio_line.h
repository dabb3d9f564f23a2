#pragma once

#include "link/sticky_error_line.h"
#include "tools/radio_sim/virtual_radio.h"

#include <chrono>
#include <deque>

namespace norvel::sim {

// The virtual radio at the far end of a line inside the program, paced as the simulator
// paces it on a pseudo-terminal: the radio answers a request once its last byte would have
// arrived, and the answer comes in one byte time after another. It needs no second
// program and no pseudo-terminal, so it serves on every system. Any device name opens it,
// until the radio has vanished: then the device is gone, as a pulled USB cable's is.
class VirtualRadioLine final : public StickyErrorLine {
  public:
    using Clock = std::chrono::steady_clock;

    explicit VirtualRadioLine(VirtualRadio radio, int baud = 9600);

    const VirtualRadio& radio() const { return radio_; }

    bool open(const QString& device) override;
    void close() override;
    bool isOpen() const override { return open_; }

    void discardTransmitQueue() override { requirePresent(); }
    void queueBytes(const QByteArray& bytes) override;
    void discardReceiveQueue() override;
    qsizetype waitingCount() override;
    QByteArray takeWaiting() override;
    void pollOnce() override;

  private:
    struct TimedByte {
        Clock::time_point arrival;
        char byte;
    };
    // Open and its device still there; otherwise the error is recorded.
    bool requirePresent();
    void receiveArrivedBytes();

    VirtualRadio radio_;
    Clock::duration byteTime_;
    bool open_ = false;
    Clock::time_point sentUpTo_{};
    Clock::time_point answeredUpTo_{};
    std::deque<TimedByte> inFlight_;
    QByteArray waiting_;
};

} // namespace norvel::sim
