#pragma once

#include <QString>

namespace norvel {

// Hands a file to the desktop's default program for it, so that tests see what was asked
// for and nothing is opened during a test run.
class DesktopOpener {
  public:
    virtual ~DesktopOpener() = default;
    // False when the desktop has no program for the file or cannot start it; the viewer
    // then runs on its own and is not waited for.
    [[nodiscard]] virtual bool open(const QString& path) = 0;
};

class SystemDesktopOpener : public DesktopOpener {
  public:
    bool open(const QString& path) override;
};

} // namespace norvel
