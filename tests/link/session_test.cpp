/*
 * Drives write and read sessions into failures through LinkFixture and checks what they report.
 * The fault cases cover handshake faults, a radio that stops mid-transfer, a line error at a
 * chosen poll, a missing port, a refused open and a programming that cannot be encoded. Most cases
 * build their own FakeLine, RecordingObserver and RadioSession around the fixture's radio, so each
 * run starts with a fresh line. They check the outcome, the bytes sent, the polls made, the
 * progress calls and that the port ends up closed.
 */
#include "link_fixture.h"

using namespace norvel;
using namespace norvel::testing;

namespace {

enum class Direction { Write, Read };

class SessionTest : public LinkFixture {
  protected:
    SessionOutcome run(Direction direction, const Programming& programming) {
        return runOn(session, direction, programming);
    }

    // Runs the chosen direction on any session, so loops can reuse one body for both write and
    // read.
    SessionOutcome runOn(RadioSession& on, Direction direction, const Programming& programming) {
        return direction == Direction::Write ? on.WriteFre(kDevice, programming, catalogue)
                                             : on.ReadFre(kDevice, programming, catalogue);
    }

    // Exactly one outcome, CommunicationFailed, must be reported, with the line closed both at
    // that moment and afterwards.
    void expectReportedFailure() {
        EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::CommunicationFailed});
        EXPECT_FALSE(observer.lineOpenAtOutcome);
        EXPECT_FALSE(line.isOpen());
    }
};

struct HandshakeFault {
    const char* name;
    sim::RadioFaults faults;
    // 1 when the session fails on the lead code's reply, 2 when it gets as far as sending the
    // second request.
    std::size_t transmissions; // lead code, then the second request
    int pollsOfLastWait;
};

// The last wait runs its full limit: 51 polls for an acknowledge, 76 for the 8-byte answer.
const HandshakeFault kHandshakeFaults[] = {
    {"silent", {.silent = true}, 1, 51},
    {"wrong acknowledge", {.wrongAck = true}, 1, 1},
    {"garbage", {.garbage = true}, 1, 1},
    {"short handshake answer", {.shortHandshake = true}, 2, 76},
};

TEST_F(SessionTest, HandshakeFaultsFailBothSessionsWithoutSendingBlocks) {
    for (const Direction direction : {Direction::Write, Direction::Read}) {
        for (const HandshakeFault& fault : kHandshakeFaults) {
            SCOPED_TRACE(fault.name);
            // Replaces the fixture's radio with a faulty one; the new line below routes each
            // request to it.
            useRadio(fault.faults);
            FakeLine faultyLine([this](const QByteArray& r) { return radio.receive(r); });
            RecordingObserver seen(faultyLine);
            RadioSession faultySession(faultyLine, seen);
            const SessionOutcome outcome = runOn(faultySession, direction, variedProgramming());

            EXPECT_EQ(outcome, SessionOutcome::CommunicationFailed);
            EXPECT_EQ(faultyLine.transmissions().size(), fault.transmissions);
            EXPECT_EQ(faultyLine.pollsSinceLastTransmission(), fault.pollsOfLastWait);
            EXPECT_EQ(seen.outcomes, std::vector{SessionOutcome::CommunicationFailed});
            EXPECT_TRUE(seen.progressCalls.empty());
            EXPECT_FALSE(faultyLine.isOpen());
        }
    }
}

TEST_F(SessionTest, WrongFirstByteFailsEvenWhenAnAcknowledgeFollows) {
    // The first byte is not an acknowledge, so the session fails after the lead code even though
    // 0x06 follows.
    FakeLine lateAckLine([](const QByteArray&) { return QByteArray("\x15\x06", 2); });
    RecordingObserver seen(lateAckLine);
    RadioSession lateAckSession(lateAckLine, seen);
    EXPECT_EQ(lateAckSession.WriteFre(kDevice, variedProgramming(), catalogue),
              SessionOutcome::CommunicationFailed);
    EXPECT_EQ(lateAckLine.transmissions().size(), 1u);
}

TEST_F(SessionTest, RadioStoppingAfterBlock60FailsTheWriteWithBlocks0To60Acknowledged) {
    useRadio({.stopAfterBlock = 60});
    EXPECT_EQ(run(Direction::Write, variedProgramming()), SessionOutcome::CommunicationFailed);
    // Blocks 0 to 60 make 61 stored blocks.
    EXPECT_EQ(radio.storedBlocks(), 61);
    // Block 61 went out and its acknowledge was awaited for the full 51 polls.
    EXPECT_EQ(line.transmissions().size(), 3u + 62);
    EXPECT_EQ(line.pollsSinceLastTransmission(), 51);
    // One progress call for each of blocks 0 to 61, including block 61, which got no acknowledge.
    EXPECT_EQ(observer.progressCalls.size(), 62u);
    expectReportedFailure();
}

TEST_F(SessionTest, RadioStoppingMidReadFailsTheRead) {
    useRadio({.stopAfterBlock = 100});
    EXPECT_EQ(run(Direction::Read, variedProgramming()), SessionOutcome::CommunicationFailed);
    // The read made 101 progress calls before the radio went quiet.
    EXPECT_EQ(observer.progressCalls.size(), 101u);
    expectReportedFailure();
}

// A port error after the handshake (a cable pulled) takes the failure path instead of
// ending the session silently with the port left open.
TEST_F(SessionTest, LineErrorTakesTheFailurePathAndClosesThePort) {
    for (const Direction direction : {Direction::Write, Direction::Read}) {
        for (const int failingPoll : {1, 5, 100}) {
            SCOPED_TRACE(failingPoll);
            FakeLine failingLine([this](const QByteArray& r) { return radio.receive(r); });
            failingLine.failAtPoll(failingPoll);
            RecordingObserver seen(failingLine);
            RadioSession failingSession(failingLine, seen);
            const SessionOutcome outcome = runOn(failingSession, direction, variedProgramming());
            EXPECT_EQ(outcome, SessionOutcome::CommunicationFailed);
            // The poll count equals the failing poll, so the session stopped polling at the first
            // error.
            EXPECT_EQ(failingLine.polls(), failingPoll);
            EXPECT_EQ(seen.outcomes, std::vector{SessionOutcome::CommunicationFailed});
            EXPECT_FALSE(seen.lineOpenAtOutcome);
        }
    }
}

TEST_F(SessionTest, MissingPortIsReportedBeforeAnythingOpens) {
    for (const Direction direction : {Direction::Write, Direction::Read}) {
        RecordingObserver seen(line);
        RadioSession unsetSession(line, seen);
        // An empty device selects the PortNotSet path for either direction.
        const SessionOutcome outcome =
            direction == Direction::Write
                ? unsetSession.WriteFre({}, variedProgramming(), catalogue)
                : unsetSession.ReadFre({}, variedProgramming(), catalogue);
        EXPECT_EQ(outcome, SessionOutcome::PortNotSet);
        EXPECT_EQ(seen.outcomes, std::vector{SessionOutcome::PortNotSet});
        EXPECT_EQ(seen.handshakes, 0);
    }
    // Neither direction opened the shared line.
    EXPECT_EQ(line.openCount(), 0);
}

TEST_F(SessionTest, RefusedPortReportsTheReason) {
    line.refuseOpen(LineError::PermissionDenied);
    EXPECT_EQ(run(Direction::Write, variedProgramming()), SessionOutcome::PortOpenFailed);
    ASSERT_TRUE(observer.openFailure.has_value());
    EXPECT_EQ(observer.openFailure->reason, LineError::PermissionDenied);
    // The failure names both the reason the line gave and the device that was asked for.
    EXPECT_EQ(observer.openFailure->device, kDevice);
    EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::PortOpenFailed});
    EXPECT_EQ(observer.handshakes, 0);
    EXPECT_TRUE(line.transmissions().empty());
}

TEST_F(SessionTest, UnencodableProgrammingIsNeverWritten) {
    Programming noModel = variedProgramming();
    // Model -1 cannot be encoded, so the write stops before the port is opened or any byte is
    // sent.
    noModel.model = -1;
    EXPECT_EQ(run(Direction::Write, noModel), SessionOutcome::CannotEncode);
    EXPECT_EQ(observer.encodeError, EncodeError::NoModel);
    EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::CannotEncode});
    EXPECT_TRUE(line.transmissions().empty());
    EXPECT_FALSE(line.isOpen());
}

// The radio overwrites everything but the header, which is the blank one either way.
TEST_F(SessionTest, UnencodableProgrammingStillReads) {
    Programming noModel = variedProgramming();
    noModel.model = -1;
    radio.memory().fill(0x5A);
    ASSERT_EQ(run(Direction::Read, noModel), SessionOutcome::Success);
    RadioImage expected = InitMatrixCode();
    // The expected image is the blank header followed by the radio's 0x5A fill.
    std::fill(expected.begin() + 50, expected.end(), 0x5A);
    EXPECT_EQ(session.image(), expected);
}

} // namespace
