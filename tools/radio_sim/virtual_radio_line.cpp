#include "tools/radio_sim/virtual_radio_line.h"

#include <algorithm>
#include <thread>

namespace norvel::sim {

namespace {

constexpr int kBitsPerByte = 10;
constexpr std::chrono::milliseconds kPoll(1);
const QString kGone = QStringLiteral("The device has been removed");

} // namespace

VirtualRadioLine::VirtualRadioLine(VirtualRadio radio, int baud)
    : radio_(std::move(radio)),
      byteTime_(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(kBitsPerByte)) /
                baud) {}

bool VirtualRadioLine::open(const QString&) {
    close();
    forgetError();
    if (radio_.vanished()) {
        record(LineError::NotFound, kGone);
        return false;
    }
    open_ = true;
    return true;
}

// Bytes on the wire are lost; the radio keeps its memory and waits for the next lead code.
void VirtualRadioLine::close() {
    open_ = false;
    inFlight_.clear();
    waiting_.clear();
}

void VirtualRadioLine::queueBytes(const QByteArray& bytes) {
    if (!requirePresent()) {
        return;
    }
    sentUpTo_ = std::max(sentUpTo_, Clock::now()) + bytes.size() * byteTime_;
    Clock::time_point arrival = std::max(sentUpTo_, answeredUpTo_);
    for (const char byte : radio_.receive(bytes)) {
        arrival += byteTime_;
        inFlight_.push_back({arrival, byte});
    }
    answeredUpTo_ = arrival;
}

void VirtualRadioLine::discardReceiveQueue() {
    if (requirePresent()) {
        receiveArrivedBytes();
        waiting_.clear();
    }
}

qsizetype VirtualRadioLine::waitingCount() {
    if (!requirePresent()) {
        return 0;
    }
    receiveArrivedBytes();
    return waiting_.size();
}

QByteArray VirtualRadioLine::takeWaiting() {
    if (!requirePresent()) {
        return {};
    }
    receiveArrivedBytes();
    return std::exchange(waiting_, {});
}

void VirtualRadioLine::pollOnce() {
    if (requirePresent()) {
        std::this_thread::sleep_for(kPoll);
    }
}

// Bytes already on the wire when the cable went are lost with it.
bool VirtualRadioLine::requirePresent() {
    if (!requireOpen()) {
        return false;
    }
    if (radio_.vanished() && inFlight_.empty() && waiting_.isEmpty()) {
        record(LineError::Failed, kGone);
        return false;
    }
    return true;
}

void VirtualRadioLine::receiveArrivedBytes() {
    const Clock::time_point now = Clock::now();
    while (!inFlight_.empty() && inFlight_.front().arrival <= now) {
        waiting_.append(inFlight_.front().byte);
        inFlight_.pop_front();
    }
}

} // namespace norvel::sim
