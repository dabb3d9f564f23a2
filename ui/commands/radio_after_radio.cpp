#include "ui/commands/radio_after_radio.h"

#include "link/radio_presence.h"

#include <QCoreApplication>

namespace norvel {

namespace {

// Often enough for a click on Stop to feel immediate, seldom enough to cost the session
// nothing it would notice.
constexpr int kEventSliceMs = 20;

} // namespace

RadioAfterRadio::RadioAfterRadio(SerialLine& line, QObject* parent)
    : QObject(parent), line_(line, [this] { return carryOn(); }) {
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
    RadioPlan plan;
    plan.device = job_.device;
    plan.programming = job_.programming;
    plan.catalogue = job_.catalogue;
    plan.programFolder = job_.programFolder;
    plan.checkModel = job_.checkModel;
    plan.verify = job_.verify;
    plan.language = job_.language;
    const RadioOutcome outcome = RadioProcedure(line_, *this).write(plan);
    RadioRow row = radioRow(outcome, line_.stopped(), plan);
    row.number = number_;
    return row;
}

void RadioAfterRadio::stepStarting(RadioStep step) {
    if (step == RadioStep::Verify)
        setStep(Step::Verifying);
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

bool RadioAfterRadio::carryOn() {
    if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= kEventSliceMs) {
        sinceEvents_.start();
        QCoreApplication::processEvents();
    }
    return !stopRequested_;
}

} // namespace norvel
