/*
 * Polls the system's serial devices on a timer and reports each name that was absent at the
 * previous look. look compares the present set with the last one and then replaces it. A device
 * unplugged between two looks and plugged in again is therefore reported anew.
 */
#include "link/port_finder.h"

#include "link/port_lister.h"

namespace norvel {

PortFinder::PortFinder(const PortLister& lister, PortMap map, QObject* parent)
    : QObject(parent), lister_(lister), map_(std::move(map)) {
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &PortFinder::look);
}

void PortFinder::start() {
    // Taking the baseline before the timer starts keeps cables already plugged in from being
    // reported.
    known_ = presentDevices();
    timer_.start();
}

void PortFinder::look() {
    const QSet<QString> present = presentDevices();
    for (const QString& device : present) {
        if (!known_.contains(device)) {
            emit portAppeared(found(device));
        }
    }
    known_ = present;
}

// The system's serial devices, and the devices of the port numbers that are there (a link
// to a device, a pseudo-terminal), each by its system name.
QSet<QString> PortFinder::presentDevices() const {
    QSet<QString> devices;
    for (const SystemPort& port : lister_.presentPorts()) {
        devices.insert(port.device);
    }
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        const QString device = map_.device(number);
        if (lister_.deviceExists(device)) {
            devices.insert(lister_.systemName(device));
        }
    }
    return devices;
}

FoundPort PortFinder::found(const QString& systemName) const {
    FoundPort port{portNumberOf(systemName, map_, lister_), systemName, {}, {}};
    if (port.number != 0) {
        port.device = map_.device(port.number);
    }
    // A second presentPorts call fills the description and adapter. A device reached only through
    // the port map, such as a link, has no entry there and keeps both empty.
    for (const SystemPort& present : lister_.presentPorts()) {
        if (present.device == systemName) {
            port.description = present.description;
            port.adapter = present.adapter;
        }
    }
    return port;
}

} // namespace norvel
