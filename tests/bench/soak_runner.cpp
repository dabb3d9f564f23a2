#include "soak_runner.h"

#include "random_programming.h"
#include "test_programming.h"

#include <QFile>
#include <cstdio>

namespace norvel::testing {

namespace {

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

} // namespace

QString ProgressObserver::where() const {
    return QStringLiteral("at block %1 after %2 ms").arg(blocks).arg(clock.elapsed());
}

SoakRunner::SoakRunner(unsigned seed, const QString& folder)
    : random_(seed), startMemory_(patternMemory()), startMemoryPath_(folder + "/start.bin"),
      faultyMemoryPath_(folder + "/faulty.bin"), catalogue_(shippedCatalogue()),
      radioMemory_(startMemory_) {
    QFile start(startMemoryPath_);
    if (start.open(QIODevice::WriteOnly)) {
        start.write(startMemory_);
    }
}

bool SoakRunner::start() {
    healthy_.emplace(QStringList{"--load", startMemoryPath_});
    return !healthy_->devicePath().isEmpty();
}

QString SoakRunner::run(Direction direction, bool faulty) {
    if (faulty) {
        return runFaulty(direction, randomFault(random_));
    }
    return direction == Direction::Write ? writeHealthy() : readHealthy();
}

void SoakRunner::printFaults() const {
    for (auto fault = faultsRun_.cbegin(); fault != faultsRun_.cend(); ++fault) {
        std::printf("  %-20s %3d sessions\n", qPrintable(fault.key()), fault.value());
    }
}

QString SoakRunner::writeHealthy() {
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

QString SoakRunner::readHealthy() {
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

QString SoakRunner::runFaulty(Direction direction, const SoakFault& fault) {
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
        writing ? fault.memoryAfterWrite(startMemory_, *SetConvert(programming, catalogue_).image)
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
    return wrong.isEmpty()
               ? QString()
               : QStringLiteral("%1 against \"%2\": %3")
                     .arg(writing ? "write" : "read", fault.name, wrong.join(QStringLiteral(", ")));
}

} // namespace norvel::testing
