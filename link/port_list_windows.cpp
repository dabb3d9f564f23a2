// The port dialog's hints on Windows: a port is there when the system knows its device
// name, and its description is the name the Device Manager gives it.
#include "link/port_map.h"

#include <QHash>
#include <array>
// <setupapi.h> builds on <windows.h>.
// clang-format off
#include <windows.h>
#include <setupapi.h>
// clang-format on

namespace norvel {

namespace {

// The device class "Ports (COM & LPT)".
constexpr GUID kPortsClass = {
    0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};

// "\\.\COM12" and "COM12" name the same device.
QString dosDeviceName(const QString& device) {
    const QString deviceNamespace = QStringLiteral("\\\\.\\");
    return device.startsWith(deviceNamespace) ? device.mid(deviceNamespace.size()) : device;
}

bool dosDeviceExists(const QString& device) {
    std::array<wchar_t, MAX_PATH> target{};
    const QString name = dosDeviceName(device);
    return !name.isEmpty() && QueryDosDeviceW(reinterpret_cast<const wchar_t*>(name.utf16()),
                                              target.data(), DWORD(target.size())) != 0;
}

QString portNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    const HKEY key =
        SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::array<wchar_t, 64> name{};
    DWORD size = DWORD(sizeof name - sizeof name[0]); // keeps the closing zero
    DWORD type = 0;
    const bool read =
        RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(name.data()),
                         &size) == ERROR_SUCCESS &&
        type == REG_SZ;
    RegCloseKey(key);
    return read ? QString::fromWCharArray(name.data()) : QString();
}

// "Silicon Labs CP210x USB to UART Bridge (COM3)" without the port, which the dialog shows.
QString friendlyNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device, const QString& port) {
    std::array<wchar_t, 256> name{};
    if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, SPDRP_FRIENDLYNAME, nullptr,
                                           reinterpret_cast<BYTE*>(name.data()),
                                           DWORD(sizeof name - sizeof name[0]), nullptr)) {
        return {};
    }
    QString friendly = QString::fromWCharArray(name.data());
    friendly.remove(QStringLiteral(" (%1)").arg(port), Qt::CaseInsensitive);
    return friendly.trimmed();
}

// The friendly name of every present port of the "Ports (COM & LPT)" class, by port name.
QHash<QString, QString> friendlyPortNames() {
    const HDEVINFO devices = SetupDiGetClassDevsW(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) {
        return {};
    }
    QHash<QString, QString> names;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        const QString port = portNameOf(devices, device);
        if (!port.isEmpty()) {
            names.insert(port.toUpper(), friendlyNameOf(devices, device, port));
        }
    }
    SetupDiDestroyDeviceInfoList(devices);
    return names;
}

} // namespace

std::vector<PortInfo> listPorts(const PortMap& map) {
    const QHash<QString, QString> friendlyNames = friendlyPortNames();
    std::vector<PortInfo> ports;
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        const QString device = map.device(number);
        const bool exists = dosDeviceExists(device);
        ports.push_back(
            {number, device, exists,
             exists ? friendlyNames.value(dosDeviceName(device).toUpper()) : QString()});
    }
    return ports;
}

} // namespace norvel
