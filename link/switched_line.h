#pragma once

#include "link/serial_line.h"

#include <memory>

namespace norvel {

// The system's serial line, and one more device that a line inside the program answers
// (the demo radio). Each open picks the line by the device's name.
class SwitchedLine final : public SerialLine {
  public:
    explicit SwitchedLine(SerialLine& systemLine) : system_(systemLine), active_(&systemLine) {}

    // From the next open on, `device` reaches `line`.
    void attach(const QString& device, std::unique_ptr<SerialLine> line);

    bool open(const QString& device) override;
    void close() override { active_->close(); }
    bool isOpen() const override { return active_->isOpen(); }

    void discardTransmitQueue() override { active_->discardTransmitQueue(); }
    void queueBytes(const QByteArray& bytes) override { active_->queueBytes(bytes); }
    void discardReceiveQueue() override { active_->discardReceiveQueue(); }
    qsizetype waitingCount() override { return active_->waitingCount(); }
    QByteArray takeWaiting() override { return active_->takeWaiting(); }
    void pollOnce() override { active_->pollOnce(); }

    LineError error() const override { return active_->error(); }
    QString errorText() const override { return active_->errorText(); }

  private:
    SerialLine& system_;
    QString attachedDevice_;
    std::unique_ptr<SerialLine> attached_;
    SerialLine* active_;
};

} // namespace norvel
