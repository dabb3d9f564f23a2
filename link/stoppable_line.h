#pragma once

#include "link/serial_line.h"

#include <functional>

namespace norvel {

// A line that a user may stop in the middle of a session: each poll first asks `carryOn`,
// which may also let the user interface take its events. Once it says no, the line fails
// until the next open, so the session ends at once by the usual path and its failure tells
// how far it got.
class StoppableLine final : public SerialLine {
  public:
    StoppableLine(SerialLine& line, std::function<bool()> carryOn)
        : line_(line), carryOn_(std::move(carryOn)) {}

    bool open(const QString& device) override;
    void close() override { line_.close(); }
    bool isOpen() const override { return line_.isOpen(); }
    void discardTransmitQueue() override { line_.discardTransmitQueue(); }
    void queueBytes(const QByteArray& bytes) override { line_.queueBytes(bytes); }
    void discardReceiveQueue() override { line_.discardReceiveQueue(); }
    qsizetype waitingCount() override { return line_.waitingCount(); }
    QByteArray takeWaiting() override { return line_.takeWaiting(); }
    void pollOnce() override;
    LineError error() const override;
    QString errorText() const override;

    // The user stopped the last session.
    bool stopped() const { return stopped_; }

  private:
    SerialLine& line_;
    std::function<bool()> carryOn_;
    bool stopped_ = false;
};

} // namespace norvel
