#pragma once

#include "link/serial_line.h"
#include "tools/radio_sim/virtual_radio.h"

#include <chrono>
#include <deque>

namespace norvel::sim {

// The virtual radio at the far end of a line inside the program, paced as the simulator
// paces it on a pseudo-terminal: the radio answers a request once its last byte would have
// arrived, and the answer comes in one byte time after another. It needs no second
// program and no pseudo-terminal, so it serves on every system. Any device name opens it.
class VirtualRadioLine final : public SerialLine {
  public:
    using Clock = std::chrono::steady_clock;

    explicit VirtualRadioLine(VirtualRadio radio, int baud = 9600);

    const VirtualRadio& radio() const { return radio_; }

    bool open(const QString& device) override;
    void close() override;
    bool isOpen() const override { return open_; }

    void discardTransmitQueue() override { requireOpen(); }
    void queueBytes(const QByteArray& bytes) override;
    void discardReceiveQueue() override;
    qsizetype waitingCount() override;
    QByteArray takeWaiting() override;
    void pollOnce() override;

    LineError error() const override { return error_; }
    QString errorText() const override;

  private:
    struct TimedByte {
        Clock::time_point arrival;
        char byte;
    };
    bool requireOpen();
    void receiveArrivedBytes();

    VirtualRadio radio_;
    Clock::duration byteTime_;
    bool open_ = false;
    LineError error_ = LineError::None;
    Clock::time_point sentUpTo_{};
    Clock::time_point answeredUpTo_{};
    std::deque<TimedByte> inFlight_;
    QByteArray waiting_;
};

} // namespace norvel::sim
