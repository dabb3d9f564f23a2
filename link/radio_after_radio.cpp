#include "link/radio_after_radio.h"

#include "link/radio_presence.h"
#include "link/radio_worker.h"

namespace norvel {

RadioAfterRadio::RadioAfterRadio(RadioWorker& worker, SerialLine& line, QObject* parent)
    : QObject(parent), worker_(worker), line_(line) {}

RadioAfterRadio::~RadioAfterRadio() {
    stop();
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return !running_; });
}

void RadioAfterRadio::start(const RadioPlan& plan, NextRadio next, std::atomic<int>& numbers) {
    {
        const std::lock_guard lock(mutex_);
        running_ = true;
        nextRequested_ = false;
        stop_ = false;
    }
    worker_.post([this, plan, next, &numbers] { run(plan, next, numbers); });
}

void RadioAfterRadio::nextRadio() {
    const std::lock_guard lock(mutex_);
    nextRequested_ = true;
    wake_.notify_all();
}

void RadioAfterRadio::stop() {
    const std::lock_guard lock(mutex_);
    stop_ = true;
    wake_.notify_all();
}

// As the command line's repeat does, a radio that failed is waited out as well: it is still
// on the cable until it goes.
void RadioAfterRadio::run(const RadioPlan& plan, NextRadio next, std::atomic<int>& numbers) {
    const bool answering = next == NextRadio::WhenAnswering;
    for (bool first = true; !stop_; first = false) {
        if (answering) {
            setStep(Step::AwaitingRadio);
            if (!awaitPresence(plan.device, true, !first))
                break;
        } else if (!first && !awaitNextRequest()) {
            break;
        }
        radio_ = ++numbers;
        setStep(Step::Writing, radio_);
        const RadioOutcome outcome = RadioProcedure(line_, *this, &stop_).write(plan);
        emit radioDone(radio_, outcome);
        if (answering && !stop_) {
            setStep(Step::AwaitingGone, radio_);
            if (!awaitPresence(plan.device, false, true))
                break;
        }
    }
    setStep(Step::Idle);
    endRun();
}

// A probe opens the port only as long as the lead code takes, so the radio, once found,
// starts afresh with the write's own lead code.
bool RadioAfterRadio::awaitPresence(const QString& device, bool present, bool pauseFirst) {
    for (bool wait = pauseFirst;; wait = true) {
        if (wait && !pause(kPresenceProbePauseMs))
            return false;
        if (radioAnswers(line_, device) == present)
            return !stop_;
        if (stop_)
            return false;
    }
}

bool RadioAfterRadio::awaitNextRequest() {
    {
        const std::lock_guard lock(mutex_);
        nextRequested_ = false;
    }
    setStep(Step::AwaitingNext, radio_);
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return nextRequested_ || stop_; });
    return !stop_;
}

// False when the run was stopped meanwhile.
bool RadioAfterRadio::pause(int milliseconds) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                           [this] { return stop_.load(); });
}

void RadioAfterRadio::setStep(Step step, int radio) {
    emit stepChanged(step, radio);
}

void RadioAfterRadio::endRun() {
    const std::lock_guard lock(mutex_);
    running_ = false;
    wake_.notify_all();
}

void RadioAfterRadio::stepStarting(RadioStep step) {
    if (step == RadioStep::Verify)
        setStep(Step::Verifying, radio_);
}

} // namespace norvel
