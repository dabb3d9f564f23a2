// Times a write and a read through QSerialPort against norvel-radio-sim at 9600 baud and
// compares each with the time its bytes need on the wire.
#include "link/qt_serial_line.h"
#include "link/radio_session.h"
#include "sim_process.h"
#include "test_programming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

using namespace norvel;

namespace {

constexpr double kBaud = 9600.0;
constexpr double kBitsPerByte = 10.0;
constexpr int kWriteWireBytes = 1619; // handshake 18, acknowledge 2, 123 x (12 + 1)
constexpr int kReadWireBytes = 2323;  // handshake 18, 128 x (1 + 1 + 4 + 12), final 1

bool report(const char* name, int wireBytes, const std::function<SessionOutcome()>& session) {
    QElapsedTimer clock;
    clock.start();
    const SessionOutcome outcome = session();
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double floor = wireBytes * kBitsPerByte / kBaud;
    std::printf("%-5s %6.3f s   wire floor %5.3f s (%d bytes)   ratio %.3f%s\n", name, seconds,
                floor, wireBytes, seconds / floor,
                outcome == SessionOutcome::Success ? "" : "   FAILED");
    return outcome == SessionOutcome::Success;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::SimProcess radio({"--baud", "9600", "--turnaround", "0"});
    if (radio.devicePath().isEmpty()) {
        std::fputs("bench_sessions: norvel-radio-sim did not start\n", stderr);
        return 1;
    }
    const Catalogue catalogue = testing::shippedCatalogue();
    const Programming programming = testing::variedProgramming();
    QtSerialLine line;
    SessionObserver quiet;
    RadioSession session(line, quiet);
    const bool wrote = report("write", kWriteWireBytes, [&] {
        return session.WriteFre(radio.devicePath(), programming, catalogue);
    });
    const bool read = report("read", kReadWireBytes, [&] {
        return session.ReadFre(radio.devicePath(), programming, catalogue);
    });
    return wrote && read ? 0 : 1;
}
