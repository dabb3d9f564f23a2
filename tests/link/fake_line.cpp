/*
 * Each queued request is answered at once by the responder, and the answer's bytes are scheduled
 * on the virtual clock. Every poll advances the clock by one and moves due bytes into the waiting
 * buffer that callers take. Errors go through the base's record and forgetError.
 */
#include "fake_line.h"

namespace norvel::testing {

namespace {

const QString kFakeError = QStringLiteral("fake line error");

} // namespace

bool FakeLine::open(const QString& device) {
    device_ = device;
    ++openCount_;
    forgetError();
    open_ = openRefusal_ == LineError::None;
    if (!open_) {
        record(openRefusal_, kFakeError);
    }
    return open_;
}

void FakeLine::close() {
    open_ = false;
    inFlight_.clear();
    waiting_.clear();
}

void FakeLine::queueBytes(const QByteArray& bytes) {
    if (!requireOpen()) {
        return;
    }
    transmissions_.push_back(bytes);
    lastTransmissionAt_ = clock_;
    const QByteArray answer = responder_(bytes);
    // An answer never starts before the previous one has finished. With timing 1 and 1, a request
    // at clock 5, after an answer whose last byte is due at 7, starts at max(6, 8) = 8.
    int at = std::max(clock_ + firstBytePolls_,
                      inFlight_.empty() ? 0 : inFlight_.back().at + pollsPerByte_);
    for (const char byte : answer) {
        inFlight_.push_back({at, byte});
        at += pollsPerByte_;
    }
    deliverDueBytes();
}

void FakeLine::discardReceiveQueue() {
    if (requireOpen()) {
        waiting_.clear();
    }
}

qsizetype FakeLine::waitingCount() {
    return requireOpen() ? waiting_.size() : 0;
}

QByteArray FakeLine::takeWaiting() {
    if (!requireOpen()) {
        return {};
    }
    return std::exchange(waiting_, {});
}

void FakeLine::pollOnce() {
    if (!requireOpen()) {
        return;
    }
    ++clock_;
    if (clock_ == failingPoll_) {
        record(LineError::Failed, kFakeError);
    }
    deliverDueBytes();
}

void FakeLine::deliverDueBytes() {
    while (!inFlight_.empty() && inFlight_.front().at <= clock_) {
        waiting_.append(inFlight_.front().byte);
        inFlight_.pop_front();
    }
}

} // namespace norvel::testing
