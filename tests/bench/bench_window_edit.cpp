// Times what editing costs a user, until the window has painted the result: undo and redo
// of each kind of step, a paste of 16 channels (targets under 16 ms each), and the start of
// the window itself.
// Usage: QT_QPA_PLATFORM=offscreen bench_window_edit [RUNS [start-up]]
// With "start-up", only the start is timed, for comparing builds (also under callgrind).
#include "ui/grid/channel_grid_view.h"
#include "ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace norvel;
using namespace norvel::test;

namespace {

double milliseconds(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

void report(const char* name, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-32s median %7.2f ms   slowest %7.2f ms\n", name, times[times.size() / 2],
                times.back());
}

// Every channel in use, each with its own frequencies and tones.
void fillAllChannels(UiWindow& ui) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        ui.pickChannel(channel);
        ui.pick(ui.list("cboReceQTSel"), 1 + channel * 7);
        ui.commit(QString::number(451 + channel * 0.5, 'f', 4),
                  QString::number(461 + channel * 0.5, 'f', 4));
    }
}

// The step's command, then the same through undo and redo, each until painted.
void timeHistory(UiWindow& ui, const char* name, const std::function<void()>& step, int runs) {
    step();
    std::vector<double> undo;
    std::vector<double> redo;
    for (int run = 0; run < runs; ++run) {
        undo.push_back(milliseconds([&] {
            ui.trigger("mnuUndo");
            ui.window().repaint();
        }));
        redo.push_back(milliseconds([&] {
            ui.trigger("mnuRedo");
            ui.window().repaint();
        }));
    }
    report((std::string("undo ") + name).c_str(), undo);
    report((std::string("redo ") + name).c_str(), redo);
}

void timeSteps(int runs) {
    UiWindow ui;
    fillAllChannels(ui);
    timeHistory(
        ui, "edit channel", [&] { ui.commit(QStringLiteral("455"), QString()); }, runs);
    timeHistory(
        ui, "function setting", [&] { ui.pick(ui.list("cboSqlSel"), 3); }, runs);
    timeHistory(
        ui, "move 8 channels",
        [&] {
            ui.window().channelGrid().setSelectedRows({0, 1, 2, 3, 4, 5, 6, 7});
            ui.trigger("mnuMoveDown");
        },
        runs);
    timeHistory(
        ui, "delete 16 channels",
        [&] {
            ui.window().channelGrid().selectAll();
            ui.trigger("mnuDelete");
        },
        runs);
    timeHistory(
        ui, "model change",
        [&] {
            ui.prompts().answers = {true};
            ui.pick(ui.list("cboTypeSel"), Model136);
        },
        runs);
}

void timePaste(int runs) {
    UiWindow ui;
    fillAllChannels(ui);
    ui.window().channelGrid().selectAll();
    ui.trigger("mnuCopy");
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        ui.trigger("mnuDelete");
        ui.window().channelGrid().setSelectedRows({0});
        times.push_back(milliseconds([&] {
            ui.trigger("mnuPaste");
            ui.window().repaint();
        }));
        ui.window().channelGrid().selectAll();
    }
    report("paste 16 channels", times);
}

void timeStartUp(int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(milliseconds([] {
            UiWindow ui;
            ui.window().repaint();
        }));
    report("start-up until painted", times);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int runs = std::max(3, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 21);
    timeStartUp(runs);
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("start-up"))
        return 0;
    timeSteps(runs);
    timePaste(runs);
    return 0;
}
