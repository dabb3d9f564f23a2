#pragma once

#include "link/sticky_error_line.h"

#include <QSerialPort>
#include <memory>

namespace norvel {

// The line over a real serial port (or a pseudo-terminal). DTR and RTS are asserted while
// the port is open: many programming cables draw their power from them. A QSerialPort
// belongs to the thread that made it, so each open makes one on the thread that opens the
// line, and close lets it go there: the line may be made on one thread and used on another.
class QtSerialLine final : public StickyErrorLine {
  public:
    ~QtSerialLine() override { close(); }

    bool open(const QString& device) override;
    void close() override;
    bool isOpen() const override { return port_ && port_->isOpen(); }

    void discardTransmitQueue() override;
    void queueBytes(const QByteArray& bytes) override;
    void discardReceiveQueue() override;
    qsizetype waitingCount() override;
    QByteArray takeWaiting() override;
    void pollOnce() override;

  private:
    void configureLine();
    bool noteFailure();

    std::unique_ptr<QSerialPort> port_;
};

} // namespace norvel
