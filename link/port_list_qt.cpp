// The port dialog's hints from the file system and Qt Serial Port.
#include "link/port_map.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace norvel {

namespace {

QString canonicalDevice(const QString& device) {
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

// "Silicon Labs CP2102 USB to UART Bridge Controller": the maker unless the name has it.
QString describe(const QSerialPortInfo& port) {
    const QString description = port.description().trimmed();
    const QString maker = port.manufacturer().trimmed();
    if (maker.isEmpty() || description.contains(maker, Qt::CaseInsensitive)) {
        return description;
    }
    return description.isEmpty() ? maker : maker + u' ' + description;
}

QString systemDescription(const QString& device, const QList<QSerialPortInfo>& available) {
    const QString wanted = canonicalDevice(device);
    for (const QSerialPortInfo& port : available) {
        if (canonicalDevice(port.systemLocation()) == wanted ||
            port.portName().compare(device, Qt::CaseInsensitive) == 0) {
            return describe(port);
        }
    }
    return {};
}

} // namespace

std::vector<PortInfo> listPorts(const PortMap& map) {
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    std::vector<PortInfo> ports;
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        const QString device = map.device(number);
        const bool exists = QFileInfo::exists(device);
        ports.push_back(
            {number, device, exists, exists ? systemDescription(device, available) : QString()});
    }
    return ports;
}

} // namespace norvel
