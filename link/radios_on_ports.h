#pragma once

#include "link/radio_after_radio.h"

#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace norvel {

class RadioWorker;
class SerialLine;

// Radio after radio on each of several ports side by side, as a dealer's hub of cables
// offers them: each port has a worker and a line of its own and goes on by itself, waiting
// for its next radio as the run says. The window's own port goes over the window's line,
// which may answer for a radio inside the program. Radios are numbered across the ports in
// the order they start.
class RadiosOnPorts : public QObject {
    Q_OBJECT

  public:
    using LineMaker = std::function<std::unique_ptr<SerialLine>()>;

    // The window's port, `windowDevice`, is used over `windowLine` on `windowWorker`; any
    // other port over a line from `makeLine` on a worker of its own.
    RadiosOnPorts(RadioWorker& windowWorker, SerialLine& windowLine, QString windowDevice,
                  LineMaker makeLine, QObject* parent = nullptr);
    ~RadiosOnPorts() override;

    // Starts every port of `devices`: plan.device is each one's in turn.
    void start(const RadioPlan& plan, const QStringList& devices, NextRadio next);
    // Starts the next radio on every port that awaits it.
    void nextRadio();
    void stop();

    // Some port awaits its next radio and has not been asked for it yet.
    bool awaitingNext() const;
    bool idle() const;

  signals:
    // `port` is the position in the devices of start().
    void stepChanged(int port, norvel::RadioAfterRadio::Step step, int radio);
    void progressed(int port, int framed, int total);
    void radioDone(int port, int radio, const norvel::RadioOutcome& outcome);

  private:
    struct Port {
        std::unique_ptr<SerialLine> line;    // null for the window's
        std::unique_ptr<RadioWorker> worker; // null for the window's
        std::unique_ptr<RadioAfterRadio> runner;
        RadioAfterRadio::Step step = RadioAfterRadio::Step::Idle;
        bool running = false;       // from the start until the run has told its end
        bool nextRequested = false; // since the port last told its step
    };
    std::unique_ptr<Port> portFor(const QString& device, int index);

    RadioWorker& windowWorker_;
    SerialLine& windowLine_;
    QString windowDevice_;
    LineMaker makeLine_;
    std::atomic<int> radios_ = 0;
    std::vector<std::unique_ptr<Port>> ports_; // after the count they number from
};

} // namespace norvel
