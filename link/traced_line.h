#pragma once

#include "link/serial_line.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <vector>

namespace norvel {

struct TraceEvent {
    enum class Kind { Open, OpenFailed, Sent, Received, Discarded, LineError, Close };
    Kind kind;
    qint64 nanoseconds; // since the line was opened
    QByteArray bytes;   // Sent, Received, Discarded
};

// What one session moved over the line.
struct SessionTrace {
    QDateTime started; // UTC
    QString device;
    QString errorText; // why the line failed to open or failed while open
    std::vector<TraceEvent> events;
};

// A serial line that records the bytes going each way with their times, for support.
// Recording only copies bytes into memory; writing the trace down is left until after the
// session (keepTrace). Each open starts a new trace. Bytes that a discard would drop
// unseen are taken first, so that the trace shows them.
class TracedLine final : public SerialLine {
  public:
    explicit TracedLine(SerialLine& line);

    bool open(const QString& device) override;
    void close() override;
    bool isOpen() const override { return line_.isOpen(); }
    void discardTransmitQueue() override;
    void queueBytes(const QByteArray& bytes) override;
    void discardReceiveQueue() override;
    qsizetype waitingCount() override;
    QByteArray takeWaiting() override;
    void pollOnce() override;
    LineError error() const override { return line_.error(); }
    QString errorText() const override { return line_.errorText(); }

    const SessionTrace& trace() const { return trace_; }

  private:
    void record(TraceEvent::Kind kind, const QByteArray& bytes = {});
    void noteLineError();

    SerialLine& line_;
    SessionTrace trace_;
    QElapsedTimer clock_;
};

} // namespace norvel
