#pragma once

#include "link/port_info.h"

#include <vector>

namespace norvel {

class PortMap;

// The serial devices the system has: a seam, so that a test can make a port appear as a
// plugged cable does.
class PortLister {
  public:
    virtual ~PortLister() = default;

    virtual std::vector<SystemPort> presentPorts() const = 0;
    // Whether `device` is there now, a link or a pseudo-terminal that presentPorts() leaves out
    // included.
    virtual bool deviceExists(const QString& device) const = 0;
    // The name presentPorts() gives the device that `device` names ("/dev/ttyUSB0" for a link
    // to it, "COM12" for "\\.\COM12").
    virtual QString systemName(const QString& device) const = 0;
};

// The system's own list: Qt Serial Port and the file system, or SetupAPI on Windows.
class SystemPortLister final : public PortLister {
  public:
    std::vector<SystemPort> presentPorts() const override;
    bool deviceExists(const QString& device) const override;
    QString systemName(const QString& device) const override;
};

// Every port number with its device, whether it is there now, and what the system says of it.
std::vector<PortInfo> listPorts(const PortMap& map, const PortLister& lister);

// The port number 1 to 16 whose device is `device` (a system name); 0 when none is.
int portNumberOf(const QString& device, const PortMap& map, const PortLister& lister);

} // namespace norvel
