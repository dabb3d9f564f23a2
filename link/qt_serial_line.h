#pragma once

#include "link/serial_line.h"

#include <QSerialPort>

namespace norvel {

// The line over a real serial port (or a pseudo-terminal). DTR and RTS are asserted while
// the port is open: many programming cables draw their power from them.
class QtSerialLine final : public SerialLine {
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

    LineError error() const override { return error_; }
    QString errorText() const override { return errorText_; }

  private:
    bool requireOpen();
    void configureLine();
    bool noteFailure();
    void record(LineError error, const QString& text);

    QSerialPort port_;
    LineError error_ = LineError::None;
    QString errorText_;
};

} // namespace norvel
