#include "link/traced_line.h"

namespace norvel {

namespace {

// A read records 519 events, a write 254.
constexpr std::size_t kExpectedEvents = 520;

} // namespace

TracedLine::TracedLine(SerialLine& line) : line_(line) {
    trace_.started = QDateTime::currentDateTimeUtc();
    clock_.start();
}

bool TracedLine::open(const QString& device) {
    trace_ = SessionTrace{QDateTime::currentDateTimeUtc(), device, {}, {}};
    trace_.events.reserve(kExpectedEvents);
    clock_.restart();
    const bool opened = line_.open(device);
    if (!opened) {
        trace_.errorText = line_.errorText();
    }
    record(opened ? TraceEvent::Kind::Open : TraceEvent::Kind::OpenFailed);
    return opened;
}

void TracedLine::close() {
    if (line_.isOpen()) {
        line_.close();
        record(TraceEvent::Kind::Close);
    }
}

void TracedLine::discardTransmitQueue() {
    line_.discardTransmitQueue();
    noteLineError();
}

void TracedLine::queueBytes(const QByteArray& bytes) {
    line_.queueBytes(bytes);
    record(TraceEvent::Kind::Sent, bytes);
    noteLineError();
}

void TracedLine::discardReceiveQueue() {
    if (line_.isOpen() && line_.waitingCount() > 0) {
        record(TraceEvent::Kind::Discarded, line_.takeWaiting());
    }
    line_.discardReceiveQueue();
    noteLineError();
}

qsizetype TracedLine::waitingCount() {
    return line_.waitingCount();
}

QByteArray TracedLine::takeWaiting() {
    QByteArray bytes = line_.takeWaiting();
    if (!bytes.isEmpty()) {
        record(TraceEvent::Kind::Received, bytes);
    }
    noteLineError();
    return bytes;
}

void TracedLine::pollOnce() {
    line_.pollOnce();
    noteLineError();
}

void TracedLine::record(TraceEvent::Kind kind, const QByteArray& bytes) {
    trace_.events.push_back({kind, clock_.nsecsElapsed(), bytes});
}

// The line keeps its first error until the next open; recorded once, when it appears.
void TracedLine::noteLineError() {
    if (line_.error() != LineError::None && trace_.errorText.isEmpty()) {
        trace_.errorText = line_.errorText();
        record(TraceEvent::Kind::LineError);
    }
}

} // namespace norvel
