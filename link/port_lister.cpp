/*
 * Pairs each port number with its device and what the system reports of it, and maps a system name
 * back to a number. Both go through a PortLister, so a test can supply the devices. listPorts
 * takes one presentPorts snapshot and matches each mapped device to it by system name.
 */
#include "link/port_lister.h"

#include "link/port_map.h"

#include <algorithm>

namespace norvel {

namespace {

const SystemPort* findPort(const std::vector<SystemPort>& present, const QString& systemName) {
    const auto found = std::find_if(present.begin(), present.end(), [&](const SystemPort& port) {
        // Case is ignored, so "com3" and "COM3" find the same port.
        return port.device.compare(systemName, Qt::CaseInsensitive) == 0;
    });
    return found == present.end() ? nullptr : &*found;
}

} // namespace

std::vector<PortInfo> listPorts(const PortMap& map, const PortLister& lister) {
    const std::vector<SystemPort> present = lister.presentPorts();
    std::vector<PortInfo> ports;
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        PortInfo info{number, map.device(number), false, {}, {}};
        info.exists = lister.deviceExists(info.device);
        if (const SystemPort* port = findPort(present, lister.systemName(info.device))) {
            info.description = port->description;
            info.adapter = port->adapter;
        }
        ports.push_back(info);
    }
    return ports;
}

std::vector<PortInfo> listPorts(const PortMap& map) {
    return listPorts(map, SystemPortLister());
}

int portNumberOf(const QString& device, const PortMap& map, const PortLister& lister) {
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        const QString mapped = map.device(number);
        // A number matches either on its mapped text or on the name the lister resolves that text
        // to, so a mapped link finds its device. When two numbers share a device, the lowest one
        // wins.
        if (mapped.compare(device, Qt::CaseInsensitive) == 0 ||
            lister.systemName(mapped).compare(device, Qt::CaseInsensitive) == 0) {
            return number;
        }
    }
    return 0;
}

} // namespace norvel
