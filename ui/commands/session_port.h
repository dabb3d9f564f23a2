#pragma once

#include <QString>

namespace norvel {

class StatusPanels;
struct WindowSettings;

// The port the window's sessions use, kept here alone: the configured number, which the
// settings store, or for this run only the number the virtual radio answers on. Status panel
// 2 shows it, from here alone.
class SessionPort {
  public:
    SessionPort(WindowSettings& settings, StatusPanels& status);

    int number() const;
    // The virtual radio's number and device; 0 and empty without one.
    int virtualNumber() const { return virtualNumber_; }
    const QString& virtualDevice() const { return virtualDevice_; }

    // After start-up: the configured port as the settings file gave it.
    void showLoaded();
    // The virtual radio answers on `number` as `device`; that number is the window's port until
    // another is chosen, and the configured number stays in the settings.
    void useVirtual(int number, const QString& device);
    // The port dialog's choice: the virtual radio's number is for this run only, any other is
    // the configured one.
    void choose(int number);

  private:
    void show(const QString& numberText);

    WindowSettings& settings_;
    StatusPanels& status_;
    int virtualNumber_ = 0;
    QString virtualDevice_;
    bool virtualInUse_ = false;
};

} // namespace norvel
