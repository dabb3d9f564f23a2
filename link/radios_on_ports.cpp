#include "link/radios_on_ports.h"

#include "link/radio_worker.h"
#include "link/serial_line.h"

#include <algorithm>

namespace norvel {

RadiosOnPorts::RadiosOnPorts(RadioWorker& windowWorker, SerialLine& windowLine,
                             QString windowDevice, LineMaker makeLine, QObject* parent)
    : QObject(parent), windowWorker_(windowWorker), windowLine_(windowLine),
      windowDevice_(std::move(windowDevice)), makeLine_(std::move(makeLine)) {}

// Each port's runner stops and waits for its run before its worker and line go.
RadiosOnPorts::~RadiosOnPorts() = default;

void RadiosOnPorts::start(const RadioPlan& plan, const QStringList& devices, NextRadio next) {
    ports_.clear();
    radios_ = 0;
    for (int index = 0; index < devices.size(); ++index)
        ports_.push_back(portFor(devices[index], index));
    RadioPlan portPlan = plan;
    for (int index = 0; index < devices.size(); ++index) {
        portPlan.device = devices[index];
        ports_[std::size_t(index)]->running = true;
        ports_[std::size_t(index)]->runner->start(portPlan, next, radios_);
    }
}

// The runner reports from its worker; what it says is kept and passed on on this thread, as
// long as the runner is there.
std::unique_ptr<RadiosOnPorts::Port> RadiosOnPorts::portFor(const QString& device, int index) {
    auto port = std::make_unique<Port>();
    RadioWorker* worker = &windowWorker_;
    SerialLine* line = &windowLine_;
    if (device != windowDevice_) {
        port->line = makeLine_();
        port->worker = std::make_unique<RadioWorker>();
        worker = port->worker.get();
        line = port->line.get();
    }
    port->runner = std::make_unique<RadioAfterRadio>(*worker, *line);
    Port* kept = port.get();
    RadioAfterRadio* runner = port->runner.get();
    connect(runner, &RadioAfterRadio::stepChanged, runner,
            [this, kept, index](RadioAfterRadio::Step step, int radio) {
                kept->step = step;
                kept->running = step != RadioAfterRadio::Step::Idle;
                kept->nextRequested = false;
                emit stepChanged(index, step, radio);
            });
    connect(runner, &RadioAfterRadio::progressed, runner,
            [this, index](int framed, int total) { emit progressed(index, framed, total); });
    connect(runner, &RadioAfterRadio::radioDone, runner,
            [this, index](int radio, const RadioOutcome& outcome) {
                emit radioDone(index, radio, outcome);
            });
    return port;
}

void RadiosOnPorts::nextRadio() {
    for (const auto& port : ports_) {
        if (port->step == RadioAfterRadio::Step::AwaitingNext && !port->nextRequested) {
            port->nextRequested = true;
            port->runner->nextRadio();
        }
    }
}

void RadiosOnPorts::stop() {
    for (const auto& port : ports_)
        port->runner->stop();
}

bool RadiosOnPorts::idle() const {
    return std::none_of(ports_.begin(), ports_.end(),
                        [](const auto& port) { return port->running; });
}

bool RadiosOnPorts::awaitingNext() const {
    return std::any_of(ports_.begin(), ports_.end(), [](const auto& port) {
        return port->step == RadioAfterRadio::Step::AwaitingNext && !port->nextRequested;
    });
}

} // namespace norvel
