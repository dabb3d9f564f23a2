#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <sched.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "tools/radio_sim/memory_file.h"
#include "tools/radio_sim/pseudo_terminal.h"
#include "tools/radio_sim/radio_simulator.h"
#include "tools/radio_sim/sim_options.h"

using namespace norvel::sim;

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

// Without SA_RESTART, so that a signal ends the simulator's wait at once.
void installStopHandlers() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
    }
}

int fail(const QString& what, const QString& why) {
    std::fprintf(stderr, "norvel-radio-sim: %s: %s\n", qPrintable(what), qPrintable(why));
    return 1;
}

// An earlier run's link is replaced; any other file is left alone.
bool makeLink(const QString& linkPath, const QString& target, QString& error) {
    const QFileInfo existing(linkPath);
    if (existing.isSymLink()) {
        (void)QFile::remove(linkPath); // a link that stays makes the link below fail, and tell
    }
    QFile device(target);
    if (!device.link(linkPath)) {
        error = device.errorString();
        return false;
    }
    return true;
}

void removeLink(const QString& linkPath, const QString& target) {
    if (!linkPath.isEmpty() && QFileInfo(linkPath).symLinkTarget() == target) {
        (void)QFile::remove(linkPath); // one left behind is replaced by the next run
    }
}

void saveIfAsked(const SimOptions& options, const VirtualRadio& radio) {
    QString error;
    if (!options.savePath.isEmpty() && !saveMemory(options.savePath, radio.memory(), error)) {
        fail(options.savePath, error);
    }
}

int serve(const SimOptions& options, VirtualRadio& radio, ConversationLog& log) {
    PseudoTerminal terminal;
    QString error;
    if (!terminal.open(error)) {
        return fail(QStringLiteral("pseudo-terminal"), error);
    }
    if (!options.linkPath.isEmpty() && !makeLink(options.linkPath, terminal.devicePath(), error)) {
        return fail(options.linkPath, error);
    }
    std::printf("%s\n", qPrintable(terminal.devicePath()));
    std::fflush(stdout);
    RadioSimulator simulator(terminal.fd(), radio, options.timing, log);
    simulator.run(stopRequested, [&] { saveIfAsked(options, radio); });
    saveIfAsked(options, radio);
    removeLink(options.linkPath, terminal.devicePath());
    return 0;
}

// A radio answers in its own time whatever the computer is doing; on a busy machine only
// real-time scheduling keeps the simulator from falling behind. Refused without privileges.
void answerOnTime() {
#ifdef __linux__
    prctl(PR_SET_TIMERSLACK, 1UL);
#endif
    sched_param lowestRealTime{};
    lowestRealTime.sched_priority = sched_get_priority_min(SCHED_FIFO);
    sched_setscheduler(0, SCHED_FIFO, &lowestRealTime);
}

} // namespace

int main(int argc, char* argv[]) {
    answerOnTime();
    installStopHandlers();
    QCoreApplication app(argc, argv);
    const auto parsed = parseSimOptions(QCoreApplication::arguments());
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const SimOptions& options = std::get<SimOptions>(parsed);
    VirtualRadio radio(options.faults);
    QString error;
    if (!options.loadPath.isEmpty()) {
        const auto memory = loadMemory(options.loadPath, error);
        if (!memory) {
            return fail(options.loadPath, error);
        }
        radio.memory() = *memory;
    }
    ConversationLog log;
    if (!options.logPath.isEmpty() && !log.open(options.logPath, error)) {
        return fail(options.logPath, error);
    }
    return serve(options, radio, log);
}
