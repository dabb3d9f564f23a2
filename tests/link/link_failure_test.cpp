// Every failure at the cable names its cause, the block it stopped at and what the radio took.
#include "core/interface_texts.h"
#include "link/link_failure_text.h"
#include "link/radio_probe.h"
#include "link_fixture.h"
#include "tools/radio_sim/virtual_radio_line.h"

using namespace norvel;
using namespace norvel::testing;

namespace {

// One faulty radio and what the session must report about it. The block and acknowledged counts
// are 0 when the failure comes before any block.
struct CauseCase {
    const char* name;
    sim::RadioFaults faults;
    bool write;
    FailureCause cause;
    int block;        // 1-based
    int acknowledged; // blocks the radio took
    const char* text; // part of the English text
};

// With stopAfterBlock N, the expected failure is at block N + 2 with N + 1 acknowledged. So 60
// gives 62 and 61, and 100 gives 102 and 101, out of 123 blocks for a write and 128 for a read.
const CauseCase kCauses[] = {
    {"silent", {.silent = true}, true, FailureCause::NoAnswer, 0, 0, "No answer on /dev/ttyFAKE0."},
    {"echo", {.echo = true}, true, FailureCause::CableEcho, 0, 0, "sends back what it is sent"},
    {"garbage", {.garbage = true}, false, FailureCause::NotARadio, 0, 0, "not as a radio does"},
    {"wrong acknowledge",
     {.wrongAck = true},
     true,
     FailureCause::NotARadio,
     0,
     0,
     "not as a radio does"},
    {"short handshake",
     {.shortHandshake = true},
     true,
     FailureCause::RadioStopped,
     0,
     0,
     "before the first block"},
    {"stops mid-write",
     {.stopAfterBlock = 60},
     true,
     FailureCause::RadioStopped,
     62,
     61,
     "stopped answering at block 62 of 123"},
    {"stops mid-read",
     {.stopAfterBlock = 100},
     false,
     FailureCause::RadioStopped,
     102,
     101,
     "stopped answering at block 102 of 128"},
};

class LinkFailureTest : public LinkFixture {};

TEST_F(LinkFailureTest, SessionFailuresNameTheirCauseAndBlock) {
    // Every case runs on the same fixture, and useRadio swaps only the radio. The observer
    // therefore keeps counting across cases, so failures and outcomes are compared by count and by
    // their last entry.
    for (const CauseCase& c : kCauses) {
        SCOPED_TRACE(c.name);
        useRadio(c.faults);
        const SessionOutcome outcome =
            c.write ? session.WriteFre(kDevice, variedProgramming(), catalogue)
                    : session.ReadFre(kDevice, variedProgramming(), catalogue);
        EXPECT_EQ(outcome, SessionOutcome::CommunicationFailed);
        ASSERT_TRUE(session.failure().has_value());
        const LinkFailure& failure = *session.failure();
        EXPECT_EQ(failure.cause, c.cause);
        EXPECT_EQ(failure.block, c.block);
        EXPECT_EQ(failure.blocksAcknowledged, c.acknowledged);
        // A session is left partly written only when it was a write and the radio acknowledged at
        // least one block.
        EXPECT_EQ(failure.leftPartlyWritten(), c.write && c.acknowledged > 0);
        EXPECT_TRUE(linkFailureText(failure, kEnglish).contains(QLatin1String(c.text)))
            << linkFailureText(failure, kEnglish).toStdString();
        // The Chinese text is only checked to be non-empty, not for its content.
        EXPECT_FALSE(linkFailureText(failure, kChinese).isEmpty());
        EXPECT_EQ(observer.failures.size(), observer.outcomes.size());
        EXPECT_EQ(observer.failures.back().cause, c.cause);
    }
}

TEST_F(LinkFailureTest, RefusedOpensNameTheirCause) {
    const std::pair<LineError, FailureCause> refusals[] = {
        {LineError::NotFound, FailureCause::NoSuchPort},
        {LineError::InUse, FailureCause::PortInUse},
        {LineError::PermissionDenied, FailureCause::NoPermission},
    };
    for (const auto& [error, cause] : refusals) {
        // Each pass replaces the refusal set by the previous one, so every read meets exactly one
        // refusal reason.
        line.refuseOpen(error);
        EXPECT_EQ(session.ReadFre(kDevice, variedProgramming(), catalogue),
                  SessionOutcome::PortOpenFailed);
        ASSERT_TRUE(session.failure().has_value());
        EXPECT_EQ(session.failure()->cause, cause);
        EXPECT_TRUE(linkFailureText(*session.failure(), kEnglish).contains(kDevice));
    }
    EXPECT_TRUE(linkFailureText(linkFailure(FailureCause::NoPermission, kDevice), kEnglish)
                    .contains(QLatin1String("dialout")));
    // An empty device name gives its own outcome, PortNotSet, separate from a refused open.
    EXPECT_EQ(session.WriteFre({}, variedProgramming(), catalogue), SessionOutcome::PortNotSet);
    EXPECT_EQ(session.failure()->cause, FailureCause::PortNotSet);
}

TEST_F(LinkFailureTest, SuccessLeavesNoFailure) {
    // A failed write runs first, so the check below shows that success clears a failure left by an
    // earlier session.
    useRadio({.stopAfterBlock = 3});
    (void)session.WriteFre(kDevice, variedProgramming(), catalogue);
    useRadio({});
    EXPECT_EQ(session.WriteFre(kDevice, variedProgramming(), catalogue), SessionOutcome::Success);
    EXPECT_FALSE(session.failure().has_value());
}

// A pulled cable: the radio answers block 44, then its device is gone.
TEST(LinkFailure, VanishedRadioIsALineFailureWithTheBlocksItTook) {
    // Uses a VirtualRadioLine instead of the fixture's FakeLine. The radio vanishes after block
    // 44, and a later open of the same device reports NotFound.
    sim::VirtualRadioLine line(sim::VirtualRadio({.vanishAfterBlock = 44}), 1'000'000);
    RecordingObserver observer(line);
    RadioSession session(line, observer);
    EXPECT_EQ(session.WriteFre(kDevice, variedProgramming(), shippedCatalogue()),
              SessionOutcome::CommunicationFailed);
    ASSERT_TRUE(session.failure().has_value());
    EXPECT_EQ(session.failure()->cause, FailureCause::LineFailed);
    // vanishAfterBlock 44 gives 45 acknowledged, the same N + 1 as stopAfterBlock in the cases
    // above, and the cut text repeats it as blocks 1 to 45.
    EXPECT_EQ(session.failure()->blocksAcknowledged, 45);
    EXPECT_EQ(cutWriteText(*session.failure(), kEnglish),
              "The write was cut off: the radio now holds part of the new programming (blocks 1 "
              "to 45 of 123 written) and must be written again before use.");
    EXPECT_FALSE(line.open(kDevice));
    EXPECT_EQ(line.error(), LineError::NotFound);
}

TEST_F(LinkFailureTest, ProbeRunsTheHandshakeOnlyAndTellsTheCause) {
    const ProbeResult answered = probeRadio(line, kDevice);
    EXPECT_TRUE(answered.radioAnswered());
    // Exactly two transmissions go out because the probe stops after the handshake, which is also
    // why the radio stores no block.
    ASSERT_EQ(line.transmissions().size(), 2u); // lead code and second request, nothing more
    EXPECT_EQ(line.transmissions()[1], QByteArray(1, 0x02));
    EXPECT_FALSE(line.isOpen());
    EXPECT_EQ(radio.storedBlocks(), 0);

    useRadio({.silent = true});
    const ProbeResult silent = probeRadio(line, kDevice);
    ASSERT_FALSE(silent.radioAnswered());
    EXPECT_EQ(silent.failure->cause, FailureCause::NoAnswer);
    // The probe also reports PortNotSet for an empty device.
    EXPECT_EQ(probeRadio(line, {}).failure->cause, FailureCause::PortNotSet);
}

} // namespace
