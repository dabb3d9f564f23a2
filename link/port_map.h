#pragma once

#include "link/port_info.h"

#include <QString>
#include <array>
#include <vector>

namespace norvel {

class PrivateProfile;

inline constexpr int kFirstPort = 1;
inline constexpr int kLastPort = 16;

// Port numbers 1 to 16 and the devices behind them. On Windows port n is "COMn".
// Elsewhere USB-serial cables come first: 1-4 /dev/ttyUSB0-3, 5-8 /dev/ttyACM0-3,
// 9-16 /dev/ttyS0-7; keys "COM1" to "COM16" of the configuration's section "Ports"
// override single numbers.
class PortMap {
  public:
    PortMap();
    explicit PortMap(const PrivateProfile& configFile);

    // Empty outside 1 to 16: the port is not set.
    QString device(int number) const;
    // Points a number at another device for this run only.
    void setDevice(int number, const QString& device);

  private:
    std::array<QString, kLastPort> devices_;
};

// Every port number with its device, whether that device is present now, and what the
// system says of it (port_lister.h for another list than the system's).
std::vector<PortInfo> listPorts(const PortMap& map);

// A port as a user types it: a number 1 to 16, "COMn", or a device path. A number outside
// 1 to 16 gives the empty text, the port-not-set case.
QString resolvePortArgument(const QString& argument, const PortMap& map);

} // namespace norvel
