#include "cli/radio_job.h"

#include "cli/radio_link.h"
#include "link/trace_file.h"
#include "link/write_verification.h"

namespace norvel::cli {

namespace {

const QString kFailed = QStringLiteral("failed");

QString hex(int value, int digits) {
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

QString mismatchText(const ByteMismatch& mismatch) {
    return QStringLiteral("verification failed: radio address %1 holds %2 where %3 was written")
        .arg(hex(mismatch.radioAddress, 3), hex(mismatch.read, 2), hex(mismatch.written, 2));
}

bool backUp(RadioLink& link, const QString& device, const WritePlan& plan,
            SessionReporter& reporter) {
    reporter.setActivity(QStringLiteral("Backing up"));
    const SessionOutcome outcome = link.read(device, plan.programming, plan.catalogue);
    link.keepTrace(QStringLiteral("backup"), sessionOutcomeText(outcome));
    if (outcome != SessionOutcome::Success) {
        reporter.report(QStringLiteral("not written: the radio's content could not be read for "
                                       "the backup"));
        return false;
    }
    if (!keepBackupOrTell(link.image(), BackupKind::BeforeWrite, plan.programFolder, reporter)) {
        reporter.report(QStringLiteral("not written without its backup"));
        return false;
    }
    return true;
}

// Reads the radio back; the session succeeds when every written byte came back as written.
bool verify(RadioLink& link, const QString& device, const WritePlan& plan,
            SessionReporter& reporter) {
    const RadioImage written = link.image();
    reporter.setActivity(QStringLiteral("Verifying"));
    const SessionOutcome outcome = link.read(device, plan.programming, plan.catalogue);
    QString result = sessionOutcomeText(outcome);
    if (outcome != SessionOutcome::Success) {
        reporter.report(QStringLiteral("written, but reading it back for verification failed"));
    } else if (const auto mismatch = firstWrittenDifference(written, link.image())) {
        result = mismatchText(*mismatch);
        reporter.report(result);
    }
    link.keepTrace(QStringLiteral("verify"), result);
    return result == sessionOutcomeText(SessionOutcome::Success);
}

} // namespace

RadioResult programRadio(const QString& device, const WritePlan& plan, SessionReporter& reporter) {
    RadioLink link(reporter, plan.programFolder);
    if (plan.backup && !backUp(link, device, plan, reporter)) {
        return {false, kFailed};
    }
    reporter.setActivity(QStringLiteral("Writing"));
    const SessionOutcome written = link.write(device, plan.programming, plan.catalogue);
    link.keepTrace(QStringLiteral("write"), sessionOutcomeText(written));
    if (written != SessionOutcome::Success) {
        return {false, kFailed};
    }
    if (!plan.verify) {
        return {true, QStringLiteral("written")};
    }
    if (!verify(link, device, plan, reporter)) {
        return {false, kFailed};
    }
    return {true, QStringLiteral("written and verified")};
}

} // namespace norvel::cli
