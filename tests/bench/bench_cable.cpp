// At the cable: how long the radio test takes through QSerialPort against norvel-radio-sim at
// 9600 baud, with a radio and with none (a silent one), and how soon the port finder notices a
// port that appears (a link to a pseudo-terminal made while it watches).
#include "link/port_finder.h"
#include "link/port_lister.h"
#include "link/qt_serial_line.h"
#include "link/radio_probe.h"
#include "sim_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace norvel;

namespace {

constexpr int kRuns = 11;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void benchProbe(const char* name, const QStringList& simOptions) {
    testing::SimProcess radio(simOptions + QStringList{"--baud", "9600"});
    QtSerialLine line;
    std::vector<double> times;
    bool answered = false;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        answered = probeRadio(line, radio.devicePath()).radioAnswered();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("radio test, %-9s median %6.1f ms  (min %.1f, max %.1f; %d runs)%s\n", name,
                median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), kRuns,
                answered ? "  a radio answered" : "  no radio");
}

// Milliseconds from the link's creation to the finder's signal.
double noticeTime(const QString& target, const QString& link) {
    PortMap map;
    map.setDevice(3, link);
    const SystemPortLister lister;
    PortFinder finder(lister, map);
    QElapsedTimer clock;
    double noticed = -1;
    QObject::connect(&finder, &PortFinder::portAppeared, [&](const FoundPort&) {
        noticed = clock.nsecsElapsed() / 1e6;
        QCoreApplication::exit();
    });
    finder.start();
    // Plugged at a random moment of the finder's interval; the timers end with this run.
    QTimer plug;
    plug.setSingleShot(true);
    QObject::connect(&plug, &QTimer::timeout, [&] {
        clock.start();
        QFile::link(target, link);
    });
    plug.start(std::rand() % PortFinder::kIntervalMs);
    QTimer giveUp;
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(); });
    giveUp.start(5000);
    QCoreApplication::exec();
    QFile::remove(link);
    return noticed;
}

void benchFinder() {
    testing::SimProcess radio({"--baud", "9600"});
    QTemporaryDir folder;
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        times.push_back(noticeTime(radio.devicePath(), folder.filePath("cable")));
    }
    std::printf("port finder noticed a plugged port after median %6.1f ms  (min %.1f, max %.1f; "
                "%d runs, interval %d ms)\n",
                median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), kRuns, PortFinder::kIntervalMs);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    benchProbe("radio", {});
    benchProbe("none", {"--silent"});
    benchProbe("echo", {"--echo"});
    benchFinder();
    return 0;
}
