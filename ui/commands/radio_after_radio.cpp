#include "ui/commands/radio_after_radio.h"

#include "config/backups.h"
#include "config/qt_text.h"
#include "link/cut_write_record.h"
#include "link/link_failure_text.h"
#include "link/model_check.h"
#include "link/radio_presence.h"
#include "link/radio_session.h"
#include "link/trace_file.h"
#include "link/traced_line.h"
#include "link/write_verification.h"

#include <QCoreApplication>

namespace norvel {

namespace {

// Often enough for a click on Stop to feel immediate, seldom enough to cost the session
// nothing it would notice.
constexpr int kEventSliceMs = 20;

} // namespace

RadioAfterRadio::RadioAfterRadio(TracedLine& line, QObject* parent)
    : QObject(parent), traced_(line), line_(line, [this] { return carryOn(); }) {
    probeTimer_.setSingleShot(true);
    connect(&probeTimer_, &QTimer::timeout, this, &RadioAfterRadio::probe);
}

void RadioAfterRadio::start(const SeveralRadiosJob& job) {
    job_ = job;
    number_ = 0;
    stopRequested_ = false;
    if (job_.next == NextRadio::OnRequest) {
        programNext();
    } else {
        setStep(Step::AwaitingRadio);
        probeTimer_.start(0);
    }
}

void RadioAfterRadio::nextRadio() {
    if (step_ == Step::AwaitingNext)
        programNext();
}

void RadioAfterRadio::stop() {
    stopRequested_ = true;
    if (!busy_)
        finish();
}

void RadioAfterRadio::programNext() {
    ++number_;
    busy_ = true;
    const RadioRow row = programRadio();
    busy_ = false;
    emit radioDone(row);
    afterRadio();
}

// As the command line's repeat does, a radio that failed is waited out as well: it is still
// on the cable until it goes.
void RadioAfterRadio::afterRadio() {
    if (stopRequested_) {
        finish();
    } else if (job_.next == NextRadio::OnRequest) {
        setStep(Step::AwaitingNext);
    } else {
        setStep(Step::AwaitingGone);
        probeTimer_.start(kPresenceProbePauseMs);
    }
}

RadioRow RadioAfterRadio::programRadio() {
    setStep(Step::Writing);
    RadioRow row;
    row.number = number_;
    if (job_.checkModel) {
        if (std::optional<QString> refusal = refusalBeforeWrite()) {
            row.outcome = *refusal;
            row.finished = QDateTime::currentDateTime();
            return row;
        }
    }
    RadioSession session(line_, *this);
    const SessionOutcome outcome = session.WriteFre(job_.device, job_.programming, job_.catalogue);
    if (outcome != SessionOutcome::PortNotSet)
        keepTrace(QStringLiteral("write"), sessionOutcomeText(outcome, session.failure()));
    // The row tells a cut write as it is; a note that cannot be kept only loses the reminder
    // the communication dialog gives.
    (void)CutWriteRecord(job_.programFolder).noteWrite(job_.device, session.failure());
    if (outcome != SessionOutcome::Success) {
        row.outcome = failureText(session.failure());
    } else if (job_.verify) {
        verify(session.image(), row);
    } else {
        row.programmed = true;
        row.outcome = text(TextId::gstrSeveralWritten);
    }
    row.finished = QDateTime::currentDateTime();
    return row;
}

// The model check reads the radio and keeps what it holds first. With nobody at hand to ask,
// another model is not written, as norvel-cli refuses it without --force.
std::optional<QString> RadioAfterRadio::refusalBeforeWrite() {
    RadioSession reading(line_, *this);
    const SessionOutcome outcome = reading.ReadFre(job_.device, job_.programming, job_.catalogue);
    if (outcome != SessionOutcome::PortNotSet)
        keepTrace(QStringLiteral("backup"), sessionOutcomeText(outcome, reading.failure()));
    if (outcome != SessionOutcome::Success) {
        return line_.stopped()
                   ? text(TextId::gstrSeveralStoppedUnchanged)
                   : text(TextId::gstrMsgNotWrittenUnread) + u' ' + failureText(reading.failure());
    }
    if (!keepBackup(reading.image(), BackupKind::BeforeWrite, job_.programFolder))
        return text(TextId::gstrMsgNotWrittenNoBackup).arg(backupsFolder(job_.programFolder));
    if (const auto mismatch =
            modelMismatch(reading.image(), job_.programming, job_.catalogue, job_.language)) {
        return modelMismatchText(*mismatch, job_.language) + u' ' +
               text(TextId::gstrSeveralOtherModelNotWritten);
    }
    return std::nullopt;
}

void RadioAfterRadio::verify(const RadioImage& written, RadioRow& row) {
    setStep(Step::Verifying);
    RadioSession reading(line_, *this);
    const SessionOutcome outcome = reading.ReadFre(job_.device, job_.programming, job_.catalogue);
    if (outcome != SessionOutcome::Success) {
        keepTrace(QStringLiteral("verify"), sessionOutcomeText(outcome, reading.failure()));
        const QString cause =
            line_.stopped() ? text(TextId::gstrSeveralStopped) : failureText(reading.failure());
        row.outcome = text(TextId::gstrSeveralReadBackFailed).arg(cause);
        return;
    }
    const std::optional<ByteMismatch> mismatch = firstWrittenDifference(written, reading.image());
    keepTrace(QStringLiteral("verify"),
              mismatch ? mismatchSummary(*mismatch) : sessionOutcomeText(outcome));
    if (!mismatch) {
        row.programmed = true;
        row.outcome = text(TextId::gstrSeveralVerified);
        return;
    }
    row.firstDifference = hexText(mismatch->radioAddress, 3);
    row.outcome =
        text(TextId::gstrSeveralVerifyFailed)
            .arg(row.firstDifference, hexText(mismatch->read, 2), hexText(mismatch->written, 2));
}

// A probe opens the port only as long as the lead code takes, so the radio, once found,
// starts afresh with the write's own lead code.
void RadioAfterRadio::probe() {
    busy_ = true;
    const bool answers = radioAnswers(line_, job_.device);
    busy_ = false;
    if (stopRequested_) {
        finish();
    } else if (step_ == Step::AwaitingRadio && answers) {
        programNext();
    } else {
        if (step_ == Step::AwaitingGone && !answers)
            setStep(Step::AwaitingRadio);
        probeTimer_.start(kPresenceProbePauseMs);
    }
}

void RadioAfterRadio::finish() {
    probeTimer_.stop();
    setStep(Step::Idle);
}

void RadioAfterRadio::setStep(Step step) {
    step_ = step;
    emit stepChanged(step, step == Step::AwaitingRadio || step == Step::Idle ? 0 : number_);
}

QString RadioAfterRadio::failureText(const std::optional<LinkFailure>& failure) const {
    if (!failure)
        return {};
    if (failure->leftPartlyWritten()) {
        const QString cut = cutWriteText(*failure, job_.language);
        return line_.stopped() ? text(TextId::gstrSeveralStopped) + u' ' + cut : cut;
    }
    return line_.stopped() ? text(TextId::gstrSeveralStoppedUnchanged)
                           : linkFailureText(*failure, job_.language);
}

QString RadioAfterRadio::text(TextId id) const {
    return qtText(id, job_.language);
}

// For support; a trace that cannot be kept is not told, as the window's own sessions do.
void RadioAfterRadio::keepTrace(const QString& activity, const QString& outcome) const {
    (void)norvel::keepTrace(traced_.trace(), activity, outcome, job_.programFolder);
}

bool RadioAfterRadio::carryOn() {
    if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= kEventSliceMs) {
        sinceEvents_.start();
        QCoreApplication::processEvents();
    }
    return !stopRequested_;
}

} // namespace norvel
