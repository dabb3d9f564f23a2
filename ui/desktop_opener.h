#pragma once

#include <QString>

namespace norvel {

// Hands a file to the desktop's default program for it, so that tests see what was asked
// for and nothing is opened during a test run.
class DesktopOpener {
  public:
    virtual ~DesktopOpener() = default;
    // The outcome is not examined: the viewer runs on its own.
    virtual void open(const QString& path) = 0;
};

class SystemDesktopOpener : public DesktopOpener {
  public:
    void open(const QString& path) override;
};

} // namespace norvel
