#pragma once

#include <QString>

namespace launcher {

// Starts a program as a new process, so that tests see which program was asked for.
class ProcessStarter {
  public:
    virtual ~ProcessStarter() = default;
    // `program` is one path, never split at spaces nor handed to a shell; the outcome is
    // not examined.
    virtual void start(const QString& program) = 0;
};

// Starts the program on its own: it outlives the launcher.
class DetachedProcessStarter : public ProcessStarter {
  public:
    void start(const QString& program) override;
};

} // namespace launcher
