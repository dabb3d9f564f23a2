#pragma once

#include "link/sticky_error_line.h"

#include <QByteArray>
#include <deque>
#include <functional>
#include <vector>

namespace norvel::testing {

// A serial line whose far end answers in-process, on a virtual clock that advances one
// tick per poll. By default an answer's first byte arrives one poll after the request and
// the rest one byte a poll, as a reply trickles in at 9600 baud.
class FakeLine final : public StickyErrorLine {
  public:
    using Responder = std::function<QByteArray(const QByteArray& request)>;

    explicit FakeLine(Responder responder) : responder_(std::move(responder)) {}

    void refuseOpen(LineError reason) { openRefusal_ = reason; }
    void failAtPoll(int poll) { failingPoll_ = poll; }
    // 0 and 0: the whole answer is there when the request has been queued.
    void setAnswerTiming(int firstBytePolls, int pollsPerByte) {
        firstBytePolls_ = firstBytePolls;
        pollsPerByte_ = pollsPerByte;
    }

    bool open(const QString& device) override;
    void close() override;
    bool isOpen() const override { return open_; }
    void discardTransmitQueue() override { requireOpen(); }
    void queueBytes(const QByteArray& bytes) override;
    void discardReceiveQueue() override;
    qsizetype waitingCount() override;
    QByteArray takeWaiting() override;
    void pollOnce() override;

    const std::vector<QByteArray>& transmissions() const { return transmissions_; }
    int polls() const { return clock_; }
    int pollsSinceLastTransmission() const { return clock_ - lastTransmissionAt_; }
    int openCount() const { return openCount_; }
    const QString& device() const { return device_; }

  private:
    struct Arrival {
        int at;
        char byte;
    };
    void deliverDueBytes();

    Responder responder_;
    LineError openRefusal_ = LineError::None;
    int failingPoll_ = -1;
    int firstBytePolls_ = 1;
    int pollsPerByte_ = 1;

    bool open_ = false;
    QString device_;
    int openCount_ = 0;
    int clock_ = 0;
    int lastTransmissionAt_ = 0;
    std::deque<Arrival> inFlight_;
    QByteArray waiting_;
    std::vector<QByteArray> transmissions_;
};

} // namespace norvel::testing
