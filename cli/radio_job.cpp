#include "cli/radio_job.h"

#include "cli/exit_codes.h"
#include "cli/radio_link.h"
#include "core/interface_texts.h"
#include "link/cut_write_record.h"
#include "link/model_check.h"
#include "link/trace_file.h"
#include "link/write_verification.h"

namespace norvel::cli {

namespace {

const QString kFailed = QStringLiteral("failed");
const QString kNotWritten = QStringLiteral("not written");

// The result of a session that failed, by its cause.
RadioResult failedSession(const RadioLink& link, const QString& status) {
    const std::optional<LinkFailure>& failure = link.failure();
    return {false, status, failure ? exitCodeOf(*failure) : kExitFailure};
}

// Reads the radio and keeps its content; nullopt when the write may go on.
std::optional<RadioResult> backUp(RadioLink& link, const QString& device, const WritePlan& plan,
                                  SessionReporter& reporter) {
    reporter.setActivity(QStringLiteral("Backing up"));
    const SessionOutcome outcome = link.read(device, plan.programming, plan.catalogue);
    link.keepTrace(QStringLiteral("backup"), outcome);
    if (outcome != SessionOutcome::Success) {
        reporter.report(QStringLiteral("not written: the radio's content could not be read for "
                                       "the backup"));
        return failedSession(link, kNotWritten);
    }
    if (!keepBackupOrTell(link.image(), BackupKind::BeforeWrite, plan.programFolder, reporter)) {
        reporter.report(QStringLiteral("not written without its backup"));
        return RadioResult{false, kNotWritten, kExitFailure};
    }
    return std::nullopt;
}

// The radio's model, read by the backup, against the programming's.
std::optional<RadioResult> refuseOtherModel(const RadioLink& link, const WritePlan& plan,
                                            SessionReporter& reporter) {
    const auto mismatch = modelMismatch(link.image(), plan.programming, plan.catalogue, kEnglish);
    if (!mismatch) {
        return std::nullopt;
    }
    const QString text = modelMismatchText(*mismatch, kEnglish);
    if (plan.force) {
        reporter.report(text + QStringLiteral(" Written all the same (--force)."));
        return std::nullopt;
    }
    reporter.report(text + QStringLiteral(" Not written; --force writes it all the same."));
    return RadioResult{false, kNotWritten, kExitOtherModel};
}

// Reads the radio back; the session succeeds when every written byte came back as written.
bool verify(RadioLink& link, const QString& device, const WritePlan& plan,
            SessionReporter& reporter) {
    const RadioImage written = link.image();
    reporter.setActivity(QStringLiteral("Verifying"));
    const SessionOutcome outcome = link.read(device, plan.programming, plan.catalogue);
    if (outcome != SessionOutcome::Success) {
        reporter.report(QStringLiteral("written, but reading it back for verification failed"));
        link.keepTrace(QStringLiteral("verify"), sessionOutcomeText(outcome, link.failure()));
        return false;
    }
    const auto mismatch = firstWrittenDifference(written, link.image());
    if (mismatch) {
        reporter.report(mismatchSummary(*mismatch));
    }
    link.keepTrace(QStringLiteral("verify"),
                   mismatch ? mismatchSummary(*mismatch) : sessionOutcomeText(outcome));
    return !mismatch;
}

// Keeps or clears the note that the radio on the port was left partly written.
void noteWriteOutcome(const QString& device, const RadioLink& link, const WritePlan& plan,
                      SessionReporter& reporter) {
    const CutWriteRecord record(plan.programFolder);
    if (!record.noteWrite(device, link.failure())) {
        reporter.report(
            QStringLiteral("cannot keep the note of cut writes in %1").arg(record.filePath()));
    }
}

RadioResult cutWrite(const LinkFailure& failure) {
    return {false,
            QStringLiteral("left partly written (blocks 1 to %1 of %2), write it again before use")
                .arg(failure.blocksAcknowledged)
                .arg(failure.blockTotal),
            kExitPartlyWritten};
}

} // namespace

RadioResult programRadio(const QString& device, const WritePlan& plan, SessionReporter& reporter) {
    RadioLink link(reporter, plan.programFolder);
    if (plan.backup || plan.checkModel) {
        if (auto refused = backUp(link, device, plan, reporter)) {
            return *refused;
        }
    }
    if (plan.checkModel) {
        if (auto refused = refuseOtherModel(link, plan, reporter)) {
            return *refused;
        }
    }
    reporter.setActivity(QStringLiteral("Writing"));
    const SessionOutcome written = link.write(device, plan.programming, plan.catalogue);
    link.keepTrace(QStringLiteral("write"), written);
    if (written != SessionOutcome::CannotEncode) {
        noteWriteOutcome(device, link, plan, reporter);
    }
    if (link.failure() && link.failure()->leftPartlyWritten()) {
        return cutWrite(*link.failure());
    }
    if (written != SessionOutcome::Success) {
        return failedSession(link, kFailed);
    }
    if (!plan.verify) {
        return {true, QStringLiteral("written"), 0};
    }
    if (!verify(link, device, plan, reporter)) {
        return {false, QStringLiteral("written, not verified"), kExitFailure};
    }
    return {true, QStringLiteral("written and verified"), 0};
}

} // namespace norvel::cli
