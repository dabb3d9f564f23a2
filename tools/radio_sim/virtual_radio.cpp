#include "tools/radio_sim/virtual_radio.h"

#include <algorithm>
#include <utility>

namespace norvel::sim {

namespace {

// The radio's own view of the wire, written independently of the programmer's.
const QByteArray kLeadCode = QByteArrayLiteral("\x02PROGRAM");
constexpr char kSecondRequest = 0x02;
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;
constexpr char kWrite = 'W';
constexpr char kRead = 'R';
constexpr char kBlockBytes = 0x08;
constexpr int kWriteFrameSize = 12;
constexpr int kReadRequestSize = 4;
constexpr int kBlockCount = kMemorySize / kBlockBytes;
const QByteArray kIdentity = QByteArrayLiteral("VUD55E\x01\x00");

} // namespace

VirtualRadio::VirtualRadio(RadioFaults faults) : faults_(faults) {
    memory_.fill(0xFF);
}

QByteArray VirtualRadio::receive(QByteArrayView bytes) {
    if (faults_.echo) {
        return bytes.toByteArray();
    }
    pending_.append(bytes);
    QByteArray answers;
    const auto quiet = [this] { return faults_.silent || stopped_ || vanished_; };
    while (!pending_.isEmpty() && !quiet() && answerNext(answers) == Parse::Answered) {
    }
    if (quiet()) {
        pending_.clear();
    }
    return answers;
}

VirtualRadio::Parse VirtualRadio::answerNext(QByteArray& answers) {
    if (startsWithLeadCode()) {
        consume(kLeadCode.size());
        programming_ = true;
        answers += acknowledge();
        return Parse::Answered;
    }
    if (mayBecomeLeadCode()) {
        return Parse::NeedMore;
    }
    if (!programming_) {
        consume(1); // noise before a lead code
        return Parse::Answered;
    }
    return answerInProgrammingMode(answers);
}

VirtualRadio::Parse VirtualRadio::answerInProgrammingMode(QByteArray& answers) {
    // The acknowledge after the last block of a read ends the session and gets no answer.
    if (std::exchange(lastBlockRead_, false) && pending_.front() == kAck) {
        consume(1);
        programming_ = false;
        return Parse::Answered;
    }
    switch (pending_.front()) {
    case kSecondRequest:
        consume(1);
        answers += disguise(faults_.shortHandshake ? kIdentity.left(7) : kIdentity);
        return Parse::Answered;
    case kAck:
        consume(1);
        answers += acknowledge();
        return Parse::Answered;
    case kWrite:
        return answerWriteFrame(answers);
    case kRead:
        return answerReadRequest(answers);
    default:
        consume(1);
        return Parse::Answered;
    }
}

VirtualRadio::Parse VirtualRadio::answerWriteFrame(QByteArray& answers) {
    if (pending_.size() < kWriteFrameSize) {
        return Parse::NeedMore;
    }
    const int block = addressedBlock(1);
    if (block >= 0) {
        const auto data = pending_.cbegin() + 4;
        std::copy(data, data + kBlockBytes, memory_.begin() + block * kBlockBytes);
        if (faults_.corruptAddress >= 0 && faults_.corruptAddress / kBlockBytes == block) {
            memory_[std::size_t(faults_.corruptAddress)] ^= 0x01;
        }
        ++storedBlocks_;
        answers += acknowledge();
        noteBlockDone(block);
    }
    consume(kWriteFrameSize);
    return Parse::Answered;
}

VirtualRadio::Parse VirtualRadio::answerReadRequest(QByteArray& answers) {
    if (pending_.size() < kReadRequestSize) {
        return Parse::NeedMore;
    }
    const int block = addressedBlock(1);
    if (block >= 0) {
        const int named = faults_.wrongAddress ? (block + 1) % kBlockCount : block;
        const int address = named * kBlockBytes;
        const std::array<char, 4> head{kWrite, char(address >> 8), char(address & 0xFF),
                                       kBlockBytes};
        QByteArray reply(head.data(), head.size());
        reply.append(reinterpret_cast<const char*>(memory_.data()) + block * kBlockBytes,
                     kBlockBytes);
        answers += disguise(reply);
        lastBlockRead_ = block == kBlockCount - 1;
        noteBlockDone(block);
    }
    consume(kReadRequestSize);
    return Parse::Answered;
}

bool VirtualRadio::startsWithLeadCode() const {
    return pending_.startsWith(kLeadCode);
}

// In programming mode a lone 0x02 is the second request; anything longer that still
// matches the start of a lead code waits for the rest.
bool VirtualRadio::mayBecomeLeadCode() const {
    const bool prefix = pending_.size() < kLeadCode.size() && kLeadCode.startsWith(pending_);
    return prefix && !(programming_ && pending_.size() == 1);
}

// The block a frame addresses, or -1 when the address or length makes no sense.
int VirtualRadio::addressedBlock(int offset) const {
    const int address = (std::uint8_t(pending_[offset]) << 8) | std::uint8_t(pending_[offset + 1]);
    const bool valid =
        pending_[offset + 2] == kBlockBytes && address % kBlockBytes == 0 && address < kMemorySize;
    return valid ? address / kBlockBytes : -1;
}

QByteArray VirtualRadio::acknowledge() {
    return disguise(QByteArray(1, faults_.wrongAck ? kNak : kAck));
}

void VirtualRadio::noteBlockDone(int block) {
    if (block == faults_.stopAfterBlock) {
        stopped_ = true;
    }
    if (block == faults_.vanishAfterBlock) {
        vanished_ = true;
    }
}

// Noise never starts like a good answer, so a programmer must notice it.
QByteArray VirtualRadio::disguise(QByteArray answer) {
    if (!faults_.garbage) {
        return answer;
    }
    std::uniform_int_distribution<int> byte(0x80, 0xFF);
    std::generate(answer.begin(), answer.end(), [&] { return char(byte(noise_)); });
    return answer;
}

} // namespace norvel::sim
