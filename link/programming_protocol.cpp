#include "link/programming_protocol.h"

#include "link/serial_line.h"
#include "link/session_observer.h"

#include <algorithm>

namespace norvel {

namespace {

int imageIndexOfBlock(int block) {
    return kImageHeaderSize + block * kBlockSize;
}

} // namespace

BlockAddress blockAddress(int block) {
    const int address = block * kBlockSize;
    return {std::uint8_t(address >> 8), std::uint8_t(address & 0xFF)};
}

ProgrammingProtocol::ProgrammingProtocol(SerialLine& line, SessionObserver& observer)
    : line_(line), observer_(observer) {}

void ProgrammingProtocol::SolveLeadCode(const Programming& programming, const Catalogue& catalogue,
                                        Unencodable unencodable) {
    observer_.handshakeStarting();
    gblnCommunErr = false;
    encodeError_ = EncodeError::None;
    if (!buildImage(programming, catalogue, unencodable)) {
        // Nothing went on the wire: encodeError() tells why, not a cause at the cable.
        gblnCommunErr = true;
        return;
    }
    if (exchangeLeadCode() && exchangeSecondRequest()) {
        gintProgressCnt = 0;
    }
}

// The line is in raw byte mode from the moment it opens.
bool ProgrammingProtocol::exchangeLeadCode() {
    leadCodeAnswered_ = false;
    transmit(asBytes(kLeadCode));
    leadCodeAnswered_ = awaitReply(kAcknowledgeWait, kAcknowledge);
    return leadCodeAnswered_;
}

// The radio's answer stays unread; the next transmission discards it.
bool ProgrammingProtocol::exchangeSecondRequest() {
    transmit(QByteArrayView(&kSecondRequest, 1));
    return waitForBytes(kHandshakeAnswerWait);
}

bool ProgrammingProtocol::buildImage(const Programming& programming, const Catalogue& catalogue,
                                     Unencodable unencodable) {
    const EncodeResult encoded = SetConvert(programming, catalogue);
    if (encoded.image) {
        gbytRadioData = *encoded.image;
        return true;
    }
    if (unencodable == Unencodable::Refuse) {
        encodeError_ = encoded.error;
        return false;
    }
    gbytRadioData = InitMatrixCode();
    return true;
}

void ProgrammingProtocol::SendRece06H() {
    transmit(QByteArrayView(&kAcknowledge, 1));
    awaitReply(kAcknowledgeWait, kAcknowledge);
}

void ProgrammingProtocol::InitSendData(int block, int blockTotal) {
    observer_.progress(gintProgressCnt, blockTotal);
    ++gintProgressCnt;
    const BlockAddress address = blockAddress(block);
    gbytSendData[0] = kWriteFrameCode;
    gbytSendData[1] = address.high;
    gbytSendData[2] = address.low;
    gbytSendData[3] = kBlockLength;
    const auto blockStart = gbytRadioData.begin() + imageIndexOfBlock(block);
    std::copy(blockStart, blockStart + kBlockSize, gbytSendData.begin() + 4);
}

// Received bytes are discarded before the new bytes are queued, not after: a fast radio
// may answer before the queueing call has returned, and its answer must survive. Nothing
// can answer bytes not yet sent, so only stale bytes are dropped either way.
void ProgrammingProtocol::transmit(QByteArrayView bytes) {
    line_.discardReceiveQueue();
    line_.discardTransmitQueue();
    line_.queueBytes(bytes.toByteArray());
    if (lineFailed()) {
        fail(FailureCause::LineFailed);
    }
}

void ProgrammingProtocol::transmitReadRequest() {
    gbytReadCmd = {kReadRequestCode, gbytSendData[1], gbytSendData[2], gbytSendData[3]};
    transmit(asBytes(gbytReadCmd));
}

bool ProgrammingProtocol::awaitReply(ByteWait wait, std::uint8_t firstByte) {
    if (!waitForBytes(wait)) {
        return false;
    }
    gbytReceData = line_.takeWaiting();
    if (lineFailed()) {
        return fail(FailureCause::LineFailed);
    }
    if (gbytReceData.size() < wait.bytes || std::uint8_t(gbytReceData[0]) != firstByte) {
        return fail(wrongReplyCause());
    }
    return true;
}

// A cable whose far end has no radio (or loops back) returns what was sent. One byte of it
// may be all that has come when the reply is judged, so its second byte is waited for, as
// long as the lead code's own reply may take; the failure itself is already decided.
FailureCause ProgrammingProtocol::wrongReplyCause() {
    const QByteArray leadCode = asBytes(kLeadCode).toByteArray();
    if (leadCodeAnswered_ || !leadCode.startsWith(gbytReceData.left(1))) {
        return FailureCause::NotARadio;
    }
    for (int polls = 0; gbytReceData.size() < 2 && polls <= kAcknowledgeWait.polls; ++polls) {
        line_.pollOnce();
        gbytReceData += line_.takeWaiting();
    }
    return gbytReceData.startsWith(leadCode.left(2)) ? FailureCause::CableEcho
                                                     : FailureCause::NotARadio;
}

void ProgrammingProtocol::storeReadReply(int block) {
    const auto data = gbytReceData.cbegin() + 4;
    std::copy(data, data + kBlockSize, gbytRadioData.begin() + imageIndexOfBlock(block));
}

// The limit counts polls, not time: the wait fails after polls + 1 of them.
bool ProgrammingProtocol::waitForBytes(ByteWait wait) {
    if (gblnCommunErr) {
        return false;
    }
    int polls = 0;
    while (line_.waitingCount() < wait.bytes) {
        line_.pollOnce();
        if (lineFailed()) {
            return fail(FailureCause::LineFailed);
        }
        if (++polls > wait.polls) {
            return fail(leadCodeAnswered_ ? FailureCause::RadioStopped : FailureCause::NoAnswer);
        }
    }
    if (lineFailed()) {
        return fail(FailureCause::LineFailed);
    }
    return true;
}

bool ProgrammingProtocol::fail(FailureCause cause) {
    gblnCommunErr = true;
    failureCause_ = cause;
    return false;
}

bool ProgrammingProtocol::lineFailed() const {
    return line_.error() != LineError::None;
}

} // namespace norvel
