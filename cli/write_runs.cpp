#include "cli/write_runs.h"

#include "cli/cli_options.h"
#include "cli/exit_codes.h"
#include "cli/interruption.h"
#include "link/radio_presence.h"
#include "link/side_by_side.h"
#include "link/system_serial_line.h"

#include <QTextStream>
#include <mutex>

namespace norvel::cli {

namespace {

// The line of each radio on stdout and the counts, from any thread.
class RadioTally {
  public:
    explicit RadioTally(bool numbered) : numbered_(numbered) {}

    int nextNumber() {
        const std::lock_guard lock(mutex_);
        return ++radios_;
    }

    void add(const QString& label, const RadioResult& result, const QStringList& messages) {
        QString line = QStringLiteral("%1: %2").arg(label, result.status);
        if (!messages.isEmpty()) {
            line += QStringLiteral(": ") + messages.join(QStringLiteral("; "));
        }
        const std::lock_guard lock(mutex_);
        ++(result.ok ? succeeded_ : failed_);
        partlyWritten_ += result.exitCode == kExitPartlyWritten;
        QTextStream(stdout) << line << Qt::endl;
    }

    // The summary after a repeat; the exit code.
    int finish() const {
        QString summary =
            QStringLiteral("%1 radios programmed, %2 failed").arg(succeeded_).arg(failed_);
        if (partlyWritten_ > 0) {
            summary += QStringLiteral(", %1 of them left partly written").arg(partlyWritten_);
        }
        QTextStream(stdout) << summary << Qt::endl;
        return exitCode();
    }

    // A radio left partly written is the failure that most needs acting on.
    int exitCode() const {
        if (partlyWritten_ > 0) {
            return kExitPartlyWritten;
        }
        return failed_ == 0 ? 0 : kExitFailure;
    }

    bool numbered() const { return numbered_; }
    int failed() const { return failed_; }
    int total() const { return succeeded_ + failed_; }

  private:
    std::mutex mutex_;
    bool numbered_;
    int radios_ = 0;
    int succeeded_ = 0;
    int failed_ = 0;
    int partlyWritten_ = 0;
};

// Programs the radio on one port and adds its line. Alone on the terminal a session shows
// its progress and tells what fails at once; beside others its messages join its line.
void programOnPort(const PortTarget& port, const WritePlan& plan, bool alone, RadioTally& tally) {
    QStringList messages;
    SessionReporter reporter(
        QStringLiteral("Writing"),
        alone ? SessionReporter::MessageSink{} : [&](const QString& text) { messages += text; },
        alone);
    const RadioResult result = programRadio(port.device, plan, reporter);
    QString label = port.label;
    if (tally.numbered()) {
        const QString radio = QStringLiteral("radio %1").arg(tally.nextNumber());
        label = alone ? radio : QStringLiteral("%1, %2").arg(radio, port.label);
    }
    tally.add(label, result, messages);
}

void programEachPort(const QList<PortTarget>& ports, const WritePlan& plan, RadioTally& tally) {
    const bool alone = ports.size() == 1;
    runSideBySide(int(ports.size()),
                  [&](int index) { programOnPort(ports[index], plan, alone, tally); });
}

// Probes until the radio's presence is `present`; false when interrupted first.
bool awaitPresence(SerialLine& line, const QString& device, bool present) {
    while (!interrupted()) {
        if (radioAnswers(line, device) == present) {
            return true;
        }
        pauseUnlessInterrupted(kPresenceProbePauseMs);
    }
    return false;
}

} // namespace

int writeOnce(const QList<PortTarget>& ports, const WritePlan& plan) {
    if (ports.size() == 1) {
        SessionReporter reporter(QStringLiteral("Writing"));
        return programRadio(ports.first().device, plan, reporter).exitCode;
    }
    RadioTally tally(false);
    programEachPort(ports, plan, tally);
    if (tally.failed() > 0) {
        return fail(QStringLiteral("%1 of %2 radios failed").arg(tally.failed()).arg(tally.total()),
                    tally.exitCode());
    }
    return 0;
}

int writeRepeatedly(const QList<PortTarget>& ports, const WritePlan& plan) {
    catchInterruptions();
    RadioTally tally(true);
    const QString next =
        ports.size() == 1 ? QStringLiteral("the next radio") : QStringLiteral("the next radios");
    do {
        programEachPort(ports, plan, tally);
        if (interrupted()) {
            break;
        }
        warn(QStringLiteral("connect %1 and press Enter (end of input or Ctrl+C ends)").arg(next));
    } while (waitForEnter());
    return tally.finish();
}

int writeAsRadiosArrive(const QList<PortTarget>& ports, const WritePlan& plan) {
    catchInterruptions();
    RadioTally tally(true);
    warn(QStringLiteral("programming each radio that answers; Ctrl+C ends"));
    const bool alone = ports.size() == 1;
    runSideBySide(int(ports.size()), [&](int index) {
        const PortTarget& port = ports[index];
        SystemSerialLine probe;
        while (awaitPresence(probe, port.device, true)) {
            programOnPort(port, plan, alone, tally);
            awaitPresence(probe, port.device, false);
        }
    });
    return tally.finish();
}

} // namespace norvel::cli
