// The serial devices from Qt Serial Port and the file system.
#include "link/port_lister.h"
#include "link/usb_adapter.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace norvel {

namespace {

// "Silicon Labs CP2102 USB to UART Bridge Controller": the maker unless the name has it.
QString describe(const QSerialPortInfo& port) {
    const QString description = port.description().trimmed();
    const QString maker = port.manufacturer().trimmed();
    // The description stands alone when the maker is missing or already inside it, as "Silicon
    // Labs" is in the example above. Otherwise the maker goes in front, or is used alone when the
    // description is empty.
    if (maker.isEmpty() || description.contains(maker, Qt::CaseInsensitive)) {
        return description;
    }
    return description.isEmpty() ? maker : maker + u' ' + description;
}

std::optional<UsbAdapter> adapterOf(const QSerialPortInfo& port) {
    // A port without both USB ids gets no adapter, since no chip family can be told from it.
    if (!port.hasVendorIdentifier() || !port.hasProductIdentifier()) {
        return std::nullopt;
    }
    const quint16 vendor = port.vendorIdentifier();
    const quint16 product = port.productIdentifier();
    // Nothing here judges a refused Prolific chip, so the flag is always false on this lister.
    return UsbAdapter{port.manufacturer().trimmed(),
                      port.description().trimmed(),
                      vendor,
                      product,
                      chipFamilyOf(vendor, product),
                      false};
}

} // namespace

std::vector<SystemPort> SystemPortLister::presentPorts() const {
    std::vector<SystemPort> ports;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        // Names pass through systemName so they match what systemName gives for a link to the same
        // device.
        ports.push_back({systemName(port.systemLocation()), describe(port), adapterOf(port)});
    }
    return ports;
}

bool SystemPortLister::deviceExists(const QString& device) const {
    return !device.isEmpty() && QFileInfo::exists(device);
}

QString SystemPortLister::systemName(const QString& device) const {
    // canonicalFilePath follows links and is empty for a path that does not exist. In that case
    // the text is returned as given.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

} // namespace norvel
