#pragma once

#include "link/port_lister.h"

#include <algorithm>
#include <vector>

namespace norvel::testing {

// Present devices by system name; a device path is its own system name. A test makes a
// cable appear by adding its port.
class FakePortLister final : public PortLister {
  public:
    std::vector<SystemPort> presentPorts() const override { return ports; }
    bool deviceExists(const QString& device) const override {
        return std::any_of(ports.begin(), ports.end(),
                           [&](const SystemPort& port) { return port.device == device; });
    }
    QString systemName(const QString& device) const override { return device; }

    std::vector<SystemPort> ports;
};

} // namespace norvel::testing
