#pragma once

#include <QByteArray>
#include <QString>

namespace norvel {

enum class LineError {
    None,
    NotFound,         // no such device
    PermissionDenied, // the user may not open the device
    InUse,            // another program holds the device
    NotOpen,          // an operation on a closed line
    Failed,           // the device failed while open (cable pulled, I/O error)
};

// The serial port as the programming protocol sees it: 9600 baud, 8N1, raw bytes.
// Nothing throws: a failing call records an error, and error() keeps the first one
// until the next open, so a caller may test it after each step.
class SerialLine {
  public:
    virtual ~SerialLine() = default;

    virtual bool open(const QString& device) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual void discardTransmitQueue() = 0;
    virtual void queueBytes(const QByteArray& bytes) = 0; // returns at once
    virtual void discardReceiveQueue() = 0;
    virtual qsizetype waitingCount() = 0;
    virtual QByteArray takeWaiting() = 0;

    // A pause of about 1 ms during which bytes move both ways.
    virtual void pollOnce() = 0;

    virtual LineError error() const = 0;
    virtual QString errorText() const = 0; // the system's words, for diagnostics
};

} // namespace norvel
