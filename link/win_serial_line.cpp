#include "link/win_serial_line.h"

#include <QElapsedTimer>
#include <windows.h>

namespace norvel {

namespace {

constexpr qint64 kPollNanoseconds = 1'000'000;
// A frame of 12 bytes leaves in 12.5 ms; a port that takes nothing for this long is gone.
constexpr DWORD kWriteTimeoutMs = 1000;
// Sleep(1) lasts a whole scheduler tick (15.6 ms) unless the timer runs at 1 ms.
constexpr UINT kTimerPeriodMs = 1;

HANDLE portHandle(void* handle) {
    return static_cast<HANDLE>(handle);
}

// Without the device namespace Windows knows "COM1" to "COM9" only.
QString devicePath(const QString& device) {
    const QString deviceNamespace = QStringLiteral("\\\\.\\");
    return device.startsWith(deviceNamespace) ? device : deviceNamespace + device;
}

// Windows lets one program at a time hold a serial port and refuses access to the others.
// The same refusal would greet a user whom the port's rights shut out, which ordinary
// ports never do, so it counts as "in use".
LineError openFailure(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_UNIT:
        return LineError::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY:
        return LineError::InUse;
    case ERROR_PRIVILEGE_NOT_HELD:
        return LineError::PermissionDenied;
    default:
        return LineError::Failed;
    }
}

} // namespace

bool WinSerialLine::open(const QString& device) {
    close();
    forgetError();
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(devicePath(device).utf16()),
                    GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        recordSystemError(openFailure(GetLastError()));
        return false;
    }
    handle_ = handle;
    timeBeginPeriod(kTimerPeriodMs);
    if (!configureLine()) {
        recordSystemError(LineError::Failed);
        close();
        return false;
    }
    return true;
}

bool WinSerialLine::configureLine() {
    DCB line{};
    line.DCBlength = sizeof line;
    if (!GetCommState(portHandle(handle_), &line)) {
        return false;
    }
    line.BaudRate = CBR_9600;
    line.ByteSize = 8;
    line.Parity = NOPARITY;
    line.StopBits = ONESTOPBIT;
    line.fBinary = TRUE;
    line.fParity = FALSE;
    line.fOutxCtsFlow = FALSE;
    line.fOutxDsrFlow = FALSE;
    line.fDsrSensitivity = FALSE;
    line.fOutX = FALSE;
    line.fInX = FALSE;
    line.fErrorChar = FALSE;
    line.fNull = FALSE;
    line.fAbortOnError = FALSE;
    line.fDtrControl = DTR_CONTROL_ENABLE;
    line.fRtsControl = RTS_CONTROL_ENABLE;
    // Reads return at once with what has arrived; the session does its own waiting.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.WriteTotalTimeoutConstant = kWriteTimeoutMs;
    return SetCommState(portHandle(handle_), &line) &&
           SetCommTimeouts(portHandle(handle_), &timeouts);
}

void WinSerialLine::close() {
    if (!handle_) {
        return;
    }
    CloseHandle(portHandle(handle_));
    handle_ = nullptr;
    timeEndPeriod(kTimerPeriodMs);
}

void WinSerialLine::discardTransmitQueue() {
    purge(PURGE_TXABORT | PURGE_TXCLEAR);
}

void WinSerialLine::discardReceiveQueue() {
    purge(PURGE_RXABORT | PURGE_RXCLEAR);
}

void WinSerialLine::purge(unsigned long flags) {
    if (requireOpen() && !PurgeComm(portHandle(handle_), flags)) {
        recordSystemError(LineError::Failed);
    }
}

// A synchronous write returns once the driver has taken the bytes, which for a frame is
// well inside the radio's answer time.
void WinSerialLine::queueBytes(const QByteArray& bytes) {
    if (!requireOpen()) {
        return;
    }
    DWORD written = 0;
    if (!WriteFile(portHandle(handle_), bytes.constData(), DWORD(bytes.size()), &written,
                   nullptr)) {
        recordSystemError(LineError::Failed);
    } else if (written < DWORD(bytes.size())) {
        record(LineError::Failed,
               QStringLiteral("The port took %1 of %2 bytes").arg(written).arg(bytes.size()));
    }
}

qsizetype WinSerialLine::waitingCount() {
    return requireOpen() ? receivedCount().value_or(0) : 0;
}

std::optional<qsizetype> WinSerialLine::receivedCount() {
    DWORD errors = 0;
    COMSTAT status{};
    if (!ClearCommError(portHandle(handle_), &errors, &status)) {
        recordSystemError(LineError::Failed);
        return std::nullopt;
    }
    return qsizetype(status.cbInQue);
}

QByteArray WinSerialLine::takeWaiting() {
    const qsizetype count = waitingCount();
    if (count == 0) {
        return {};
    }
    QByteArray bytes(count, Qt::Uninitialized);
    DWORD read = 0;
    if (!ReadFile(portHandle(handle_), bytes.data(), DWORD(count), &read, nullptr)) {
        recordSystemError(LineError::Failed);
    }
    bytes.truncate(read);
    return bytes;
}

// Ends early when new bytes arrive, which counts as a poll; otherwise it lasts its full
// millisecond however early the system wakes it, so that a wait for a reply trickling in
// cannot run through its limit faster than the bytes come.
void WinSerialLine::pollOnce() {
    if (!requireOpen()) {
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const std::optional<qsizetype> before = receivedCount();
    while (before && clock.nsecsElapsed() < kPollNanoseconds) {
        Sleep(1);
        const std::optional<qsizetype> now = receivedCount();
        if (!now || *now > *before) {
            return;
        }
    }
}

void WinSerialLine::recordSystemError(LineError error) {
    record(error, qt_error_string(int(GetLastError())));
}

} // namespace norvel
