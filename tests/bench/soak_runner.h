#pragma once

#include "link/qt_serial_line.h"
#include "link/radio_session.h"
#include "sim_process.h"
#include "soak_faults.h"

#include <QElapsedTimer>
#include <QMap>
#include <optional>
#include <random>

namespace norvel::testing {

enum class Direction { Write, Read };

// How far a session got, for telling a late time-out from a refusal at the handshake.
struct ProgressObserver : SessionObserver {
    void handshakeStarting() override {
        blocks = 0;
        clock.start();
    }
    void progress(int framed, int) override { blocks = framed; }
    QString where() const;

    int blocks = 0;
    QElapsedTimer clock;
};

// Sessions through one QSerialPort line: healthy ones against one simulator that keeps its
// memory from session to session, faulty ones each against a simulator of their own.
class SoakRunner {
  public:
    SoakRunner(unsigned seed, const QString& folder);

    bool start(); // the healthy simulator
    // What went wrong, empty when the session ended as it must.
    QString run(Direction direction, bool faulty);
    void printFaults() const;

  private:
    QString writeHealthy();
    QString readHealthy();
    QString runFaulty(Direction direction, const SoakFault& fault);

    std::mt19937 random_;
    const QByteArray startMemory_;
    const QString startMemoryPath_;
    const QString faultyMemoryPath_;
    const Catalogue catalogue_;
    std::optional<SimProcess> healthy_;
    QMap<QString, int> faultsRun_;
    std::optional<QByteArray> radioMemory_; // unknown after a failed write
    QtSerialLine line_;
    ProgressObserver observer_;
    RadioSession session_{line_, observer_};
};

} // namespace norvel::testing
