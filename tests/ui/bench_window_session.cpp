// Not a test: times a write and a read from the window's communication dialog against
// the same sessions run the way norvel-cli runs them, both through QSerialPort against
// norvel-radio-sim at 9600 baud, and prints the ratio, with the ticks a 10 ms timer of the
// window got during the window's sessions. Usage: bench_window_session [RUNS]
#include "link/qt_serial_line.h"
#include "link/radio_session.h"
#include "sim_process.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace norvel;
using namespace norvel::test;

namespace {

double seconds(const std::function<void()>& run) {
    QElapsedTimer clock;
    clock.start();
    run();
    return clock.nsecsElapsed() / 1e9;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void pressReadWrite(UiWindow& ui, const char* command) {
    ui.dialogs().steps = {[](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdRW"))->click();
    }};
    ui.trigger(command);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    testing::SimProcess radio({QStringLiteral("--baud"), QStringLiteral("9600")});
    if (radio.devicePath().isEmpty()) {
        std::fputs("bench_window_session: norvel-radio-sim did not start\n", stderr);
        return 1;
    }
    UiWindow ui(onDevice(radio.devicePath()));
    ui.commit(QStringLiteral("451.25"), QStringLiteral("456.25"));
    const Programming programming = ui.document().programming();

    QtSerialLine line;
    SessionObserver quiet;
    RadioSession session(line, quiet);
    const auto cliSession = [&](bool read) {
        return seconds([&] {
            if (read)
                session.ReadFre(radio.devicePath(), programming, ui.settings().catalogue);
            else
                session.WriteFre(radio.devicePath(), programming, ui.settings().catalogue);
        });
    };
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    for (const bool read : {false, true}) {
        std::vector<double> window, cli;
        ticks = 0;
        timer.start();
        for (int run = 0; run < runs; ++run)
            window.push_back(seconds([&] { pressReadWrite(ui, read ? "Read" : "Write"); }));
        timer.stop();
        const int windowTicks = ticks;
        for (int run = 0; run < runs; ++run)
            cli.push_back(cliSession(read));
        double windowTotal = 0;
        for (const double time : window)
            windowTotal += time;
        std::printf("%-5s window %.3f s   norvel-cli session %.3f s   ratio %.3f   (median of "
                    "%d)   10 ms ticks during the window's sessions %d of %d\n",
                    read ? "read" : "write", median(window), median(cli),
                    median(window) / median(cli), runs, windowTicks, int(windowTotal * 100));
    }
    return ui.prompts().shown.isEmpty() ? 0 : 1;
}
