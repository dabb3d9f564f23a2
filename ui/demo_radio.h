#pragma once

#include "core/radio_image.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace norvel {

// The virtual radio norvel-radio-sim, started from this program's folder on a
// pseudo-terminal for this run, so that Read and Write can be tried without a radio.
class DemoRadio {
  public:
    // Starts it holding `memory`; null when it cannot be started.
    static std::unique_ptr<DemoRadio> start(const RadioImage& memory);
    ~DemoRadio();

    const QString& device() const { return device_; }

  private:
    DemoRadio() = default;

    QTemporaryDir folder_;
    QProcess process_;
    QString device_;
};

// A few channels of `current`'s model, with and without tones, for the demo radio to hold.
Programming demoProgramming(const Programming& current, const Catalogue& catalogue);

} // namespace norvel
