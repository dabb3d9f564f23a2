// Runs many write and read sessions through QSerialPort against norvel-radio-sim, one in
// ten against a radio with a random fault, checks each outcome and the radio's memory, and
// prints the process's open descriptors and resident memory at the start and the end.
//
//   soak_sessions [SESSIONS [SEED]]      (1000 sessions, a random seed)
#include "process_usage.h"
#include "soak_runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace norvel::testing;

namespace {

void printUsage(const char* when, int session) {
    std::printf("%-5s after %4d sessions: %d open descriptors, %ld KiB resident\n", when, session,
                openDescriptorCount(), residentKibibytes());
    std::fflush(stdout);
}

// One session in ten is faulty, alternately a write and a read.
bool isFaulty(int session) {
    return session % 10 == (session / 10 % 2 == 0 ? 8 : 9);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int sessions = argc > 1 ? std::atoi(argv[1]) : 1000;
    const unsigned seed =
        argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : unsigned(std::random_device{}());
    QTemporaryDir folder;
    SoakRunner soak(seed, folder.path());
    std::printf("soak: %d sessions, seed %u\n", sessions, seed);
    if (!soak.start()) {
        std::fputs("soak_sessions: norvel-radio-sim did not start\n", stderr);
        return 1;
    }
    printUsage("start", 0);
    const int startDescriptors = openDescriptorCount();
    QElapsedTimer clock;
    clock.start();
    int faulty = 0;
    int wrong = 0;
    for (int session = 0; session < sessions; ++session) {
        const Direction direction = session % 2 == 0 ? Direction::Write : Direction::Read;
        faulty += isFaulty(session);
        const QString error = soak.run(direction, isFaulty(session));
        if (!error.isEmpty()) {
            ++wrong;
            std::printf("WRONG session %d: %s\n", session, qPrintable(error));
        }
        if ((session + 1) % 100 == 0) {
            printUsage("", session + 1);
        }
    }
    const int endDescriptors = openDescriptorCount();
    printUsage("end", sessions);
    std::printf(
        "soak: %d sessions (%d faulty) in %.0f s, %d wrong outcomes, descriptors %d -> %d\n",
        sessions, faulty, clock.elapsed() / 1000.0, wrong, startDescriptors, endDescriptors);
    soak.printFaults();
    return wrong == 0 && endDescriptors <= startDescriptors ? 0 : 1;
}
