#include "link/radio_session.h"

#include "link/serial_line.h"

namespace norvel {

RadioSession::RadioSession(SerialLine& line, SessionObserver& observer,
                           const std::atomic<bool>* stop)
    : line_(line), observer_(observer), protocol_(line, observer), stop_(stop) {}

SessionOutcome RadioSession::WriteFre(const QString& device, const Programming& programming,
                                      const Catalogue& catalogue) {
    startTransfer(device, kWriteBlockCount, true);
    if (const SessionOutcome opened = OpenCom(device); opened != SessionOutcome::Success) {
        return opened;
    }
    if (stopRequested()) {
        return failurePath();
    }
    protocol_.SolveLeadCode(programming, catalogue, Unencodable::Refuse);
    if (protocol_.failed()) {
        return endHandshake();
    }
    protocol_.SendRece06H();
    if (protocol_.failed() || !transferWriteBlocks()) {
        return failurePath();
    }
    return succeed();
}

bool RadioSession::transferWriteBlocks() {
    for (int block = 0; block < kWriteBlockCount; ++block) {
        if (stopRequested()) {
            return false;
        }
        transfer_.block = block + 1;
        protocol_.InitSendData(block, kWriteBlockCount);
        protocol_.transmitWriteFrame();
        if (!protocol_.awaitReply(kAcknowledgeWait, kAcknowledge)) {
            return false;
        }
        transfer_.blocksAcknowledged = block + 1;
    }
    return true;
}

SessionOutcome RadioSession::ReadFre(const QString& device, const Programming& programming,
                                     const Catalogue& catalogue) {
    startTransfer(device, kReadBlockCount, false);
    if (const SessionOutcome opened = OpenCom(device); opened != SessionOutcome::Success) {
        return opened;
    }
    if (stopRequested()) {
        return failurePath();
    }
    protocol_.SolveLeadCode(programming, catalogue, Unencodable::UseBlankImage);
    if (protocol_.failed()) {
        return endHandshake();
    }
    if (!transferReadBlocks()) {
        return failurePath();
    }
    // Tells the radio the read is over; no reply comes, so a line error here cannot spoil
    // the data already read.
    line_.queueBytes(QByteArray(1, char(kAcknowledge)));
    return succeed();
}

bool RadioSession::transferReadBlocks() {
    for (int block = 0; block < kReadBlockCount; ++block) {
        if (stopRequested()) {
            return false;
        }
        transfer_.block = block + 1;
        protocol_.SendRece06H();
        if (protocol_.failed()) {
            return false;
        }
        protocol_.InitSendData(block, kReadBlockCount);
        protocol_.transmitReadRequest();
        if (!protocol_.awaitReply(kReadReplyWait, kWriteFrameCode)) {
            return false;
        }
        protocol_.storeReadReply(block);
        transfer_.blocksAcknowledged = block + 1;
    }
    return true;
}

void RadioSession::startTransfer(const QString& device, int blockTotal, bool writing) {
    failure_.reset();
    stopped_ = false;
    transfer_ = LinkFailure{};
    transfer_.device = device;
    transfer_.blockTotal = blockTotal;
    transfer_.writing = writing;
}

// A port left open by an earlier session is closed first.
SessionOutcome RadioSession::OpenCom(const QString& device) {
    line_.close();
    if (device.isEmpty()) {
        tellFailure(linkFailure(FailureCause::PortNotSet));
        observer_.portNotSet();
        return SessionOutcome::PortNotSet;
    }
    if (!line_.open(device)) {
        tellFailure(openFailure(device, line_.error(), line_.errorText()));
        observer_.portOpenFailed({device, line_.error(), line_.errorText()});
        return SessionOutcome::PortOpenFailed;
    }
    return SessionOutcome::Success;
}

SessionOutcome RadioSession::endHandshake() {
    if (protocol_.encodeError() == EncodeError::None) {
        return failurePath();
    }
    line_.close();
    observer_.cannotEncode(protocol_.encodeError());
    return SessionOutcome::CannotEncode;
}

SessionOutcome RadioSession::succeed() {
    line_.close();
    observer_.communicationSucceeded();
    return SessionOutcome::Success;
}

// The line's own words are taken before closing it, which starts it afresh.
SessionOutcome RadioSession::failurePath() {
    LinkFailure failure = transfer_;
    failure.cause = stopped_ ? FailureCause::Stopped : protocol_.failureCause();
    if (failure.cause == FailureCause::LineFailed) {
        failure.systemText = line_.errorText();
    }
    line_.close();
    tellFailure(failure);
    observer_.communicationFailed();
    return SessionOutcome::CommunicationFailed;
}

// Asked between frames only, so that the radio never sees a frame cut short.
bool RadioSession::stopRequested() {
    stopped_ = stop_ && stop_->load();
    return stopped_;
}

void RadioSession::tellFailure(LinkFailure failure) {
    failure_ = std::move(failure);
    observer_.linkFailed(*failure_);
}

} // namespace norvel
