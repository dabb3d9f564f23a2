// Runs many write and read sessions through QSerialPort against norvel-radio-sim, one in
// ten against a radio with a random fault, checks each outcome and the radio's memory, and
// prints the process's open descriptors and resident memory at the start and the end.
//
//   soak_sessions [SESSIONS [SEED]]      (1000 sessions, a random seed)
#include "link/qt_serial_line.h"
#include "link/radio_session.h"
#include "process_usage.h"
#include "random_programming.h"
#include "sim_process.h"
#include "soak_faults.h"
#include "test_programming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

using namespace norvel;
using namespace norvel::testing;

namespace {

enum class Direction { Write, Read };

QByteArray patternMemory() {
    QByteArray memory(kRadioMemorySize, '\0');
    for (int i = 0; i < memory.size(); ++i) {
        memory[i] = char(i * 7 + 3);
    }
    return memory;
}

QByteArray memoryOf(const RadioImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + kImageHeaderSize,
                      kRadioMemorySize);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char* outcomeName(SessionOutcome outcome) {
    return outcome == SessionOutcome::Success ? "success" : "failure";
}

void printUsage(const char* when, int session) {
    std::printf("%-5s after %4d sessions: %d open descriptors, %ld KiB resident\n", when, session,
                openDescriptorCount(), residentKibibytes());
    std::fflush(stdout);
}

// How far a session got, for telling a late time-out from a refusal at the handshake.
struct ProgressObserver : SessionObserver {
    void handshakeStarting() override {
        blocks = 0;
        clock.start();
    }
    void progress(int framed, int) override { blocks = framed; }

    QString where() const {
        return QStringLiteral("at block %1 after %2 ms").arg(blocks).arg(clock.elapsed());
    }

    int blocks = 0;
    QElapsedTimer clock;
};

class Soak {
  public:
    Soak(unsigned seed, const QString& folder)
        : random_(seed), startMemoryPath_(folder + "/start.bin"),
          faultyMemoryPath_(folder + "/faulty.bin") {
        QFile start(startMemoryPath_);
        if (start.open(QIODevice::WriteOnly)) {
            start.write(startMemory_);
        }
    }

    bool start() {
        healthy_.emplace(QStringList{"--load", startMemoryPath_});
        return !healthy_->devicePath().isEmpty();
    }

    // Returns a description of what went wrong, empty when the session ended as it must.
    QString run(Direction direction, bool faulty) {
        if (faulty) {
            return runFaulty(direction, randomFault(random_));
        }
        return direction == Direction::Write ? writeHealthy() : readHealthy();
    }

    void printFaults() const {
        for (auto fault = faultsRun_.cbegin(); fault != faultsRun_.cend(); ++fault) {
            std::printf("  %-20s %3d sessions\n", qPrintable(fault.key()), fault.value());
        }
    }

  private:
    QString writeHealthy() {
        const Programming programming = randomProgramming(random_, catalogue_);
        const RadioImage image = *SetConvert(programming, catalogue_).image;
        const SessionOutcome outcome =
            session_.WriteFre(healthy_->devicePath(), programming, catalogue_);
        if (outcome != SessionOutcome::Success) {
            radioMemory_.reset(); // some blocks may have been written
            return QStringLiteral("write: %1 %2").arg(outcomeName(outcome), observer_.where());
        }
        radioMemory_ = memoryOf(image).left(kWriteBlockCount * kBlockSize) +
                       startMemory_.mid(kWriteBlockCount * kBlockSize);
        return {};
    }

    QString readHealthy() {
        const SessionOutcome outcome =
            session_.ReadFre(healthy_->devicePath(), emptyProgramming(), catalogue_);
        if (outcome != SessionOutcome::Success) {
            return QStringLiteral("read: %1 %2").arg(outcomeName(outcome), observer_.where());
        }
        const QByteArray read = memoryOf(session_.image());
        const bool right = !radioMemory_ || read == *radioMemory_;
        radioMemory_ = read;
        return right ? QString() : QStringLiteral("read: wrong bytes");
    }

    QString runFaulty(Direction direction, const SoakFault& fault) {
        ++faultsRun_[fault.simArguments.first()];
        QFile::remove(faultyMemoryPath_);
        SimProcess radio(fault.simArguments +
                         QStringList{"--load", startMemoryPath_, "--save", faultyMemoryPath_});
        const Programming programming = randomProgramming(random_, catalogue_);
        const bool writing = direction == Direction::Write;
        const SessionOutcome outcome =
            writing ? session_.WriteFre(radio.devicePath(), programming, catalogue_)
                    : session_.ReadFre(radio.devicePath(), programming, catalogue_);
        radio.stop();
        const bool success = outcome == SessionOutcome::Success;
        const bool expectedSuccess = writing ? fault.writeSucceeds() : fault.readSucceeds();
        const QByteArray expectedMemory =
            writing
                ? fault.memoryAfterWrite(startMemory_, *SetConvert(programming, catalogue_).image)
                : startMemory_;
        QStringList wrong;
        if (success != expectedSuccess) {
            wrong << QStringLiteral("%1 instead of %2 %3")
                         .arg(outcomeName(outcome), expectedSuccess ? "success" : "failure",
                              observer_.where());
        }
        if (fileBytes(faultyMemoryPath_) != expectedMemory) {
            wrong << QStringLiteral("radio memory not as the fault leaves it");
        }
        if (!writing && success && memoryOf(session_.image()) != startMemory_) {
            wrong << QStringLiteral("wrong bytes read");
        }
        return wrong.isEmpty() ? QString()
                               : QStringLiteral("%1 against \"%2\": %3")
                                     .arg(writing ? "write" : "read", fault.name,
                                          wrong.join(QStringLiteral(", ")));
    }

    std::mt19937 random_;
    const QByteArray startMemory_ = patternMemory();
    const QString startMemoryPath_;
    const QString faultyMemoryPath_;
    const Catalogue catalogue_ = shippedCatalogue();
    std::optional<SimProcess> healthy_;
    QMap<QString, int> faultsRun_;
    std::optional<QByteArray> radioMemory_ = startMemory_; // unknown after a failed write
    QtSerialLine line_;
    ProgressObserver observer_;
    RadioSession session_{line_, observer_};
};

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
    Soak soak(seed, folder.path());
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
