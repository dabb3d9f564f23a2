#include "cli/radio_job.h"

#include "cli/exit_codes.h"
#include "config/backups.h"
#include "link/cut_write_record.h"
#include "link/system_serial_line.h"
#include "link/trace_file.h"

namespace norvel::cli {

namespace {

const QString kFailed = QStringLiteral("failed");
const QString kNotWritten = QStringLiteral("not written");
const QString kNotVerified = QStringLiteral("written, not verified");

// The result of a session that failed, by its cause.
RadioResult failedSession(const RadioOutcome& outcome, const QString& status) {
    return {false, status, outcome.failure ? exitCodeOf(*outcome.failure) : kExitFailure};
}

RadioResult cutWrite(const LinkFailure& failure) {
    return {false,
            QStringLiteral("left partly written (blocks 1 to %1 of %2), write it again before use")
                .arg(failure.blocksAcknowledged)
                .arg(failure.blockTotal),
            kExitPartlyWritten};
}

// A session that failed, told by the step it failed in; its cause is told already.
RadioResult failedStep(const RadioOutcome& outcome, SessionReporter& reporter) {
    switch (outcome.step) {
    case RadioStep::Backup:
        reporter.report(QStringLiteral("not written: the radio's content could not be read for "
                                       "the backup"));
        return failedSession(outcome, kNotWritten);
    case RadioStep::Verify:
        reporter.report(QStringLiteral("written, but reading it back for verification failed"));
        return {false, kNotVerified, kExitFailure};
    default:
        break;
    }
    if (outcome.leftPartlyWritten())
        return cutWrite(*outcome.failure);
    return failedSession(outcome, kFailed);
}

RadioResult resultOf(const RadioOutcome& outcome, const WritePlan& plan,
                     SessionReporter& reporter) {
    switch (outcome.end) {
    case RadioEnd::Done:
        return {true,
                plan.radio.verify ? QStringLiteral("written and verified")
                                  : QStringLiteral("written"),
                0};
    case RadioEnd::BackupNotKept:
        reporter.report(QStringLiteral("cannot keep a backup in %1")
                            .arg(backupsFolder(plan.radio.programFolder)));
        reporter.report(QStringLiteral("not written without its backup"));
        return {false, kNotWritten, kExitFailure};
    case RadioEnd::OtherModel:
        reporter.report(modelMismatchText(*outcome.otherModel, kEnglish) +
                        QStringLiteral(" Not written; --force writes it all the same."));
        return {false, kNotWritten, kExitOtherModel};
    case RadioEnd::ReadBackDiffers:
        reporter.report(mismatchSummary(*outcome.difference));
        return {false, kNotVerified, kExitFailure};
    case RadioEnd::CannotEncode:
        return {false, kFailed, kExitFailure};
    default:
        break;
    }
    return failedStep(outcome, reporter);
}

} // namespace

RadioResult programRadio(const QString& device, const WritePlan& plan, SessionReporter& reporter) {
    SystemSerialLine line;
    return programRadio(line, device, plan, reporter);
}

RadioResult programRadio(SerialLine& line, const QString& device, const WritePlan& plan,
                         SessionReporter& reporter) {
    RadioPlan radio = plan.radio;
    radio.device = device;
    reporter.setWritesOtherModels(plan.force);
    RadioProcedure procedure(line, reporter);
    const RadioOutcome outcome = procedure.write(radio);
    tellUnkeptFiles(outcome, radio.programFolder, reporter);
    return resultOf(outcome, plan, reporter);
}

void tellUnkeptFiles(const RadioOutcome& outcome, const QString& programFolder,
                     SessionReporter& reporter) {
    if (outcome.traceNotKept)
        reporter.report(
            QStringLiteral("cannot keep the session trace in %1").arg(logsFolder(programFolder)));
    if (outcome.cutNoteNotKept)
        reporter.report(QStringLiteral("cannot keep the note of cut writes in %1")
                            .arg(CutWriteRecord(programFolder).filePath()));
}

} // namespace norvel::cli
