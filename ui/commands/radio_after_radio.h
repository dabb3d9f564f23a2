#pragma once

#include "core/interface_texts.h"
#include "core/radio_image.h"
#include "link/radio_procedure.h"
#include "link/stoppable_line.h"
#include "ui/commands/radio_row.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace norvel {

// What starts the next radio once one is done.
enum class NextRadio {
    OnRequest,     // nextRadio(), when the user has connected it
    WhenAnswering, // a probe finds it answering, once the last radio has gone away
};

struct SeveralRadiosJob {
    Programming programming; // gives an image: the caller has checked
    Catalogue catalogue;
    QString device;
    QString programFolder; // where Logs and the note of cut writes are
    int language = kEnglish;
    bool verify = false;
    bool checkModel = false; // read and keep each radio first, and leave another model alone
    NextRadio next = NextRadio::OnRequest;
};

// Writes one programming to radio after radio on one port. Sessions run on the caller's
// thread over the window's line, taking the user interface's events between polls, so the
// user can stop at any time; waits between radios run on a timer. Each session leaves a
// trace, and each write is noted as a write to the port for the note of cut writes.
class RadioAfterRadio : public QObject, private RadioObserver {
    Q_OBJECT

  public:
    enum class Step { Idle, Writing, Verifying, AwaitingNext, AwaitingRadio, AwaitingGone };

    explicit RadioAfterRadio(SerialLine& line, QObject* parent = nullptr);

    // The first radio is written at once (OnRequest) or once it answers (WhenAnswering).
    void start(const SeveralRadiosJob& job);
    void nextRadio();
    // A write under way ends where it stands and is told as what it left on the radio.
    void stop();

    Step step() const { return step_; }

  signals:
    // `radio` is the number of the radio the step is about; 0 when none.
    void stepChanged(RadioAfterRadio::Step step, int radio);
    void progressed(int framed, int total);
    void radioDone(const norvel::RadioRow& row);

  private:
    void programNext();
    RadioRow programRadio();
    void probe();
    void afterRadio();
    void finish();
    void setStep(Step step);
    bool carryOn();

    void stepStarting(RadioStep step) override;
    void progress(int framed, int total) override { emit progressed(framed, total); }

    StoppableLine line_;
    SeveralRadiosJob job_;
    Step step_ = Step::Idle;
    int number_ = 0;
    bool busy_ = false; // the line is in use
    bool stopRequested_ = false;
    QTimer probeTimer_;
    QElapsedTimer sinceEvents_;
};

} // namespace norvel
