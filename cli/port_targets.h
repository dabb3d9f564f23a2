#pragma once

#include "cli/cli_options.h"
#include "link/port_map.h"

#include <QList>
#include <QString>
#include <optional>

namespace norvel::cli {

struct PortTarget {
    QString label;  // "port 1 (/dev/ttyUSB0)", or the device path as given
    QString device; // empty: the port number is outside 1 to 16
};

// The port numbers and their devices, with the section "Ports" of the settings' configuration.
PortMap portMapOf(const CommandLine& line);

// The ports of the --port options, each device once; the error names a device given twice
// or a missing --port.
std::optional<QList<PortTarget>> portTargets(const CommandLine& line, QString* error);

} // namespace norvel::cli
