#pragma once

#include "link/cut_write_record.h"
#include "link/port_finder.h"
#include "link/port_info.h"

#include <QString>
#include <optional>

namespace norvel {

// What the port dialog knows of a port beyond the system's list.
struct PortMarks {
    bool isVirtual = false;
    bool answeredLast = false;        // a radio answered on it last
    std::optional<CutWrite> cutWrite; // its radio was left written only in part
};

// The text beside a port: "/dev/ttyUSB0 · available · answered last (QinHeng USB Serial, USB
// 1A86:7523, chip CH340/CH341)"; a device with the port's own name, as on Windows, is not
// named twice.
QString portHint(const PortInfo& port, const PortMarks& marks, int language);

// The hint, and for an adapter Windows refuses, what that means and what helps.
QString portDescription(const PortInfo& port, const PortMarks& marks, int language);

// A port the finder saw appear, with its number: "COM3 (/dev/ttyUSB2, QinHeng USB Serial, USB
// 1A86:7523, ...)".
QString foundPortName(const FoundPort& port, int language);

} // namespace norvel
