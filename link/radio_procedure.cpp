#include "link/radio_procedure.h"

#include "config/backups.h"
#include "link/answered_port_record.h"
#include "link/cut_write_record.h"
#include "link/trace_file.h"

namespace norvel {

namespace {

const QString kBackupActivity = QStringLiteral("backup");
const QString kWriteActivity = QStringLiteral("write");
const QString kVerifyActivity = QStringLiteral("verify");
const QString kReadActivity = QStringLiteral("read");

RadioEnd endOf(SessionOutcome session) {
    switch (session) {
    case SessionOutcome::Success:
        return RadioEnd::Done;
    case SessionOutcome::PortNotSet:
        return RadioEnd::PortNotSet;
    case SessionOutcome::PortOpenFailed:
        return RadioEnd::PortNotOpened;
    case SessionOutcome::CannotEncode:
        return RadioEnd::CannotEncode;
    case SessionOutcome::CommunicationFailed:
        break;
    }
    return RadioEnd::Failed;
}

// A session that never reached the port has nothing to trace.
bool reachedThePort(SessionOutcome session) {
    return session != SessionOutcome::PortNotSet && session != SessionOutcome::CannotEncode;
}

int blocksOf(SessionOutcome session, const std::optional<LinkFailure>& failure, int total) {
    if (session == SessionOutcome::Success)
        return total;
    return failure ? failure->blocksAcknowledged : 0;
}

// A note that cannot be kept only loses the proposal of the port dialog.
void noteAnswered(const RadioPlan& plan) {
    if (plan.noteAnswered)
        (void)AnsweredPortRecord(plan.programFolder).note(plan.device);
}

} // namespace

RadioProcedure::RadioProcedure(SerialLine& line, RadioObserver& observer,
                               const std::atomic<bool>* stop)
    : observer_(observer), line_(line), session_(line_, observer, stop) {}

// A programming that gives no image is refused before the port is touched.
RadioOutcome RadioProcedure::write(const RadioPlan& plan) {
    RadioOutcome outcome;
    const EncodeResult encoded = SetConvert(plan.programming, plan.catalogue);
    if (!encoded.image) {
        observer_.cannotEncode(encoded.error);
        outcome.end = RadioEnd::CannotEncode;
        return outcome;
    }
    if ((plan.backUpFirst || plan.checkModel) && !backUp(plan, outcome))
        return outcome;
    if (writeRadio(plan, outcome) && plan.verify)
        verify(plan, outcome);
    return outcome;
}

RadioOutcome RadioProcedure::read(const RadioPlan& plan) {
    RadioOutcome outcome;
    const SessionOutcome read = runSession(RadioStep::Read, plan, outcome);
    outcome.blocksAcknowledged = blocksOf(read, outcome.failure, kReadBlockCount);
    keepTrace(kReadActivity, read, plan, outcome);
    outcome.end = endOf(read);
    if (read != SessionOutcome::Success)
        return outcome;
    outcome.backupPath =
        keepBackup(outcome.image, BackupKind::Read, plan.programFolder).value_or(QString());
    noteAnswered(plan);
    return outcome;
}

// Nothing is written unless the radio's content has been read and kept.
bool RadioProcedure::backUp(const RadioPlan& plan, RadioOutcome& outcome) {
    const SessionOutcome read = runSession(RadioStep::Backup, plan, outcome);
    keepTrace(kBackupActivity, read, plan, outcome);
    outcome.end = endOf(read);
    if (read != SessionOutcome::Success)
        return false;
    const std::optional<QString> backup =
        keepBackup(outcome.image, BackupKind::BeforeWrite, plan.programFolder);
    if (!backup) {
        outcome.end = RadioEnd::BackupNotKept;
        return false;
    }
    outcome.backupPath = *backup;
    if (plan.checkModel) {
        outcome.otherModel =
            modelMismatch(outcome.image, plan.programming, plan.catalogue, plan.language);
        if (outcome.otherModel && !observer_.writeOtherModel(*outcome.otherModel)) {
            outcome.end = RadioEnd::OtherModel;
            return false;
        }
    }
    return true;
}

// A write that reached the port notes a radio it left partly written, and clears that note
// once a write gets through.
bool RadioProcedure::writeRadio(const RadioPlan& plan, RadioOutcome& outcome) {
    const SessionOutcome written = runSession(RadioStep::Write, plan, outcome);
    outcome.blocksAcknowledged = blocksOf(written, outcome.failure, kWriteBlockCount);
    keepTrace(kWriteActivity, written, plan, outcome);
    if (reachedThePort(written) &&
        !CutWriteRecord(plan.programFolder).noteWrite(plan.device, outcome.failure))
        outcome.cutNoteNotKept = true;
    outcome.end = endOf(written);
    if (written != SessionOutcome::Success)
        return false;
    noteAnswered(plan);
    return true;
}

void RadioProcedure::verify(const RadioPlan& plan, RadioOutcome& outcome) {
    const RadioImage written = outcome.image;
    const SessionOutcome read = runSession(RadioStep::Verify, plan, outcome);
    if (read != SessionOutcome::Success) {
        keepTrace(kVerifyActivity, read, plan, outcome);
        outcome.end = endOf(read);
        return;
    }
    outcome.difference = firstWrittenDifference(written, outcome.image);
    keepTrace(kVerifyActivity, read,
              outcome.difference ? mismatchSummary(*outcome.difference) : sessionOutcomeText(read),
              plan, outcome);
    outcome.end = outcome.difference ? RadioEnd::ReadBackDiffers : RadioEnd::Done;
}

SessionOutcome RadioProcedure::runSession(RadioStep step, const RadioPlan& plan,
                                          RadioOutcome& outcome) {
    outcome.step = step;
    observer_.stepStarting(step);
    const SessionOutcome session =
        step == RadioStep::Write ? session_.WriteFre(plan.device, plan.programming, plan.catalogue)
                                 : session_.ReadFre(plan.device, plan.programming, plan.catalogue);
    outcome.failure = session_.failure();
    outcome.image = session_.image();
    return session;
}

void RadioProcedure::keepTrace(const QString& activity, SessionOutcome session, const QString& text,
                               const RadioPlan& plan, RadioOutcome& outcome) const {
    if (!reachedThePort(session))
        return;
    if (const std::optional<QString> path =
            norvel::keepTrace(line_.trace(), activity, text, plan.programFolder))
        outcome.tracePaths += *path;
    else
        outcome.traceNotKept = true;
}

void RadioProcedure::keepTrace(const QString& activity, SessionOutcome session,
                               const RadioPlan& plan, RadioOutcome& outcome) const {
    keepTrace(activity, session, sessionOutcomeText(session, outcome.failure), plan, outcome);
}

} // namespace norvel
