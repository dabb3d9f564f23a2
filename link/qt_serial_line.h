#pragma once

#include "link/sticky_error_line.h"

#include <QSerialPort>

namespace norvel {

// The line over a real serial port (or a pseudo-terminal). DTR and RTS are asserted while
// the port is open: many programming cables draw their power from them.
class QtSerialLine final : public StickyErrorLine {
  public:
    bool open(const QString& device) override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }

    void discardTransmitQueue() override;
    void queueBytes(const QByteArray& bytes) override;
    void discardReceiveQueue() override;
    qsizetype waitingCount() override;
    QByteArray takeWaiting() override;
    void pollOnce() override;

  private:
    void configureLine();
    bool noteFailure();

    QSerialPort port_;
};

} // namespace norvel
