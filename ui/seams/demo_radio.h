#pragma once

#include "core/radio_image.h"
#include "link/serial_line.h"

#include <QString>
#include <memory>

namespace norvel {

// The name by which Norvel reaches its demo radio; no system has a device of that name.
inline const QString kDemoRadioDevice = QStringLiteral("demo");

// The line to the virtual radio of norvel-radio-sim running inside Norvel and holding
// `memory`, so that Read and Write can be tried without a radio, alike on every system.
std::unique_ptr<SerialLine> demoRadioLine(const RadioImage& memory);

} // namespace norvel
