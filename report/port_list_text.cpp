#include "report/port_list_text.h"

#include "config/qt_text.h"
#include "link/port_lister.h"
#include "link/port_map.h"
#include "link/usb_adapter.h"
#include "report/text_columns.h"

#include <QTextStream>
#include <algorithm>
#include <iterator>

namespace norvel {

namespace {

// The adapter as norvel-cli names it, with a refused one pointed to what helps below.
QString detailsOf(const QString& description, const std::optional<UsbAdapter>& adapter) {
    if (!adapter)
        return description;
    QString text = adapterText(*adapter, kEnglish);
    if (adapter->counterfeitProlific)
        text += QStringLiteral(", refused by the driver (see below)");
    return text;
}

// The serial devices no port number stands for, such as a fifth USB cable.
std::vector<SystemPort> unnumbered(const std::vector<SystemPort>& present,
                                   const std::vector<PortInfo>& numbered,
                                   const PortLister& lister) {
    std::vector<SystemPort> ports;
    std::copy_if(
        present.begin(), present.end(), std::back_inserter(ports), [&](const SystemPort& port) {
            return std::none_of(numbered.begin(), numbered.end(), [&](const PortInfo& info) {
                return lister.systemName(info.device) == port.device;
            });
        });
    return ports;
}

// What helps with the adapters Windows refuses, once for all of them.
bool anyRefusedProlific(const std::vector<SystemPort>& present) {
    return std::any_of(present.begin(), present.end(), [](const SystemPort& port) {
        return port.adapter && port.adapter->counterfeitProlific;
    });
}

} // namespace

QString portListText(const PortMap& map, const PortLister& lister) {
    QString text;
    const std::vector<PortInfo> numbered = listPorts(map, lister);
    const std::vector<SystemPort> present = lister.presentPorts();
    QList<QStringList> rows = {{"PORT", "DEVICE", "PRESENT", "ADAPTER"}};
    for (const PortInfo& port : numbered) {
        rows += QStringList{QStringLiteral("COM%1").arg(port.number), port.device,
                            port.exists ? QStringLiteral("present") : QStringLiteral("-"),
                            detailsOf(port.description, port.adapter)};
    }
    const std::vector<SystemPort> others = unnumbered(present, numbered, lister);
    for (const SystemPort& port : others) {
        rows += QStringList{QStringLiteral("none"), port.device, QStringLiteral("present"),
                            detailsOf(port.description, port.adapter)};
    }
    QTextStream out(&text);
    for (const QString& row : alignedRows(rows)) {
        out << row.trimmed() << '\n';
    }
    for (const SystemPort& port : others) {
        out << '\n'
            << qtText(TextId::gstrPortNotMapped, kEnglish).arg(port.device)
            << QStringLiteral(" A key COMn=%1 in the section [Ports] of Config_Ravel.ini gives it "
                              "the number n.")
                   .arg(port.device)
            << '\n';
    }
    if (anyRefusedProlific(present)) {
        out << '\n' << qtText(TextId::gstrPortCounterfeitProlific, kEnglish) << '\n';
    }
    return text;
}

} // namespace norvel
