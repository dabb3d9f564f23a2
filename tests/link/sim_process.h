#pragma once

#include <QProcess>
#include <QStringList>

namespace norvel::testing {

// norvel-radio-sim running in the background for as long as this object lives.
class SimProcess {
  public:
    explicit SimProcess(const QStringList& arguments);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The pseudo-terminal the simulator printed; empty when it did not start.
    const QString& devicePath() const { return devicePath_; }
    // Ends it as Ctrl+C would; true when it exited cleanly.
    bool stop();

  private:
    QProcess process_;
    QString devicePath_;
};

} // namespace norvel::testing
