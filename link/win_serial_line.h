#pragma once

#include "link/sticky_error_line.h"

#include <optional>

namespace norvel {

// The line over a Windows serial port ("COM3", or a device path such as "\\.\COM12") through
// the Win32 communications API. DTR and RTS are asserted while the port is open: many
// programming cables draw their power from them.
class WinSerialLine final : public StickyErrorLine {
  public:
    WinSerialLine() = default;
    WinSerialLine(const WinSerialLine&) = delete;
    WinSerialLine& operator=(const WinSerialLine&) = delete;
    ~WinSerialLine() override { close(); }

    bool open(const QString& device) override;
    void close() override;
    bool isOpen() const override { return handle_ != nullptr; }

    void discardTransmitQueue() override;
    void queueBytes(const QByteArray& bytes) override;
    void discardReceiveQueue() override;
    qsizetype waitingCount() override;
    QByteArray takeWaiting() override;
    void pollOnce() override;

  private:
    bool configureLine();
    std::optional<qsizetype> receivedCount(); // none when the port failed
    void purge(unsigned long flags);
    void recordSystemError(LineError error);

    void* handle_ = nullptr; // a HANDLE, kept out of this header with <windows.h>
};

} // namespace norvel
