// Times sessions through QSerialPort against norvel-radio-sim at 9600 baud and compares each
// with the time its bytes need on the wire: a write and a read, the same with a session trace
// recorded and kept, and four writes to four radios side by side against one alone.
#include "link/qt_serial_line.h"
#include "link/radio_session.h"
#include "link/side_by_side.h"
#include "link/trace_file.h"
#include "link/traced_line.h"
#include "sim_process.h"
#include "test_programming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace norvel;

namespace {

constexpr double kBaud = 9600.0;
constexpr double kBitsPerByte = 10.0;
constexpr int kWriteWireBytes = 1619; // handshake 18, acknowledge 2, 123 x (12 + 1)
constexpr int kReadWireBytes = 2323;  // handshake 18, 128 x (1 + 1 + 4 + 12), final 1
constexpr int kRadiosSideBySide = 4;

const char* const kSimArguments[] = {"--baud", "9600", "--turnaround", "0"};

double seconds(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e9;
}

bool report(const char* name, int wireBytes, const std::function<SessionOutcome()>& session) {
    SessionOutcome outcome = SessionOutcome::Success;
    const double elapsed = seconds([&] { outcome = session(); });
    const double floor = wireBytes * kBitsPerByte / kBaud;
    std::printf("%-13s %6.3f s   wire floor %5.3f s (%d bytes)   ratio %.3f%s\n", name, elapsed,
                floor, wireBytes, elapsed / floor,
                outcome == SessionOutcome::Success ? "" : "   FAILED");
    return outcome == SessionOutcome::Success;
}

struct Bench {
    const Catalogue catalogue = testing::shippedCatalogue();
    const Programming programming = testing::variedProgramming();
    SessionObserver quiet;

    SessionOutcome write(SerialLine& line, const QString& device) {
        RadioSession session(line, quiet);
        return session.WriteFre(device, programming, catalogue);
    }
    SessionOutcome read(SerialLine& line, const QString& device) {
        RadioSession session(line, quiet);
        return session.ReadFre(device, programming, catalogue);
    }
};

// The session with its trace recorded, then kept as the programs keep it.
bool reportTraced(const char* name, int wireBytes, Bench& bench, const QString& device,
                  bool writing, const QString& folder) {
    QtSerialLine port;
    TracedLine traced(port);
    SessionOutcome outcome = SessionOutcome::Success;
    const bool ok = report(name, wireBytes, [&] {
        outcome = writing ? bench.write(traced, device) : bench.read(traced, device);
        return outcome;
    });
    const double keeping = seconds(
        [&] { (void)keepTrace(traced.trace(), "bench", sessionOutcomeText(outcome), folder); });
    std::printf("%-13s %6.3f ms to keep the trace of %zu events\n", "", keeping * 1e3,
                traced.trace().events.size());
    return ok;
}

bool reportSideBySide(Bench& bench, const QString& aloneDevice) {
    std::vector<std::unique_ptr<testing::SimProcess>> radios;
    QStringList devices;
    for (int i = 0; i < kRadiosSideBySide; ++i) {
        radios.push_back(std::make_unique<testing::SimProcess>(
            QStringList(std::begin(kSimArguments), std::end(kSimArguments))));
        devices += radios.back()->devicePath();
    }
    QtSerialLine aloneLine;
    const double alone = seconds([&] { bench.write(aloneLine, aloneDevice); });
    std::atomic<int> failed = 0;
    const double together = seconds([&] {
        runSideBySide(kRadiosSideBySide, [&](int index) {
            QtSerialLine line;
            failed += bench.write(line, devices[index]) != SessionOutcome::Success;
        });
    });
    std::printf("%d writes side by side %6.3f s   one alone %6.3f s   ratio %.3f%s\n",
                kRadiosSideBySide, together, alone, together / alone,
                failed == 0 ? "" : "   FAILED");
    return failed == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::SimProcess radio(QStringList(std::begin(kSimArguments), std::end(kSimArguments)));
    if (radio.devicePath().isEmpty()) {
        std::fputs("bench_sessions: norvel-radio-sim did not start\n", stderr);
        return 1;
    }
    const QString device = radio.devicePath();
    Bench bench;
    QtSerialLine line;
    QTemporaryDir logs;
    bool ok = report("write", kWriteWireBytes, [&] { return bench.write(line, device); });
    ok &= report("read", kReadWireBytes, [&] { return bench.read(line, device); });
    ok &= reportTraced("traced write", kWriteWireBytes, bench, device, true, logs.path());
    ok &= reportTraced("traced read", kReadWireBytes, bench, device, false, logs.path());
    ok &= reportSideBySide(bench, device);
    return ok ? 0 : 1;
}
