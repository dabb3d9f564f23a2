#pragma once

#include "link/radio_procedure.h"

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace norvel {

class RadioWorker;
class SerialLine;

// What starts the next radio once one is done.
enum class NextRadio {
    OnRequest,     // nextRadio(), when the user has connected it
    WhenAnswering, // a probe finds it answering, once the last radio has gone away
};

// Writes one programming to radio after radio on one port. The run goes on on a radio worker,
// so the user interface stays free to stop it at any time: a write under way then ends between
// two frames, and its outcome tells what it left on the radio. Each radio gets the whole radio
// procedure; with nobody at hand to ask, another model is left as it is. What happens is told
// by signals, which reach receivers on other threads queued.
class RadioAfterRadio : public QObject, private RadioObserver {
    Q_OBJECT

  public:
    enum class Step { Idle, Writing, Verifying, AwaitingNext, AwaitingRadio, AwaitingGone };

    // `line` is used on `worker`'s thread only.
    RadioAfterRadio(RadioWorker& worker, SerialLine& line, QObject* parent = nullptr);
    // Stops a run and waits for its end.
    ~RadioAfterRadio() override;

    // Writes `plan` to radio after radio on plan.device, each numbered from `numbers`, which
    // runs beside other ports may share. The first radio is written at once (OnRequest) or
    // once it answers (WhenAnswering).
    void start(const RadioPlan& plan, NextRadio next, std::atomic<int>& numbers);
    void nextRadio();
    void stop();

  signals:
    // `radio` is the number of the radio the step is about; 0 when none.
    void stepChanged(norvel::RadioAfterRadio::Step step, int radio);
    void progressed(int framed, int total);
    void radioDone(int radio, const norvel::RadioOutcome& outcome);

  private:
    void run(const RadioPlan& plan, NextRadio next, std::atomic<int>& numbers);
    bool awaitPresence(const QString& device, bool present, bool pauseFirst);
    bool awaitNextRequest();
    bool pause(int milliseconds);
    void setStep(Step step, int radio = 0);
    void endRun();

    void stepStarting(RadioStep step) override;
    void progress(int framed, int total) override { emit progressed(framed, total); }

    RadioWorker& worker_;
    SerialLine& line_;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool nextRequested_ = false;
    bool running_ = false;
    int radio_ = 0; // the radio under way, on the worker's thread
};

} // namespace norvel
