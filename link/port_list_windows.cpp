// The serial devices on Windows: a port is there when the system knows its device name, and
// its description is the name the Device Manager gives it. The USB ids come from the
// device's hardware id, and the device's problem code tells a PL2303 the driver refused.
#include "link/port_lister.h"
#include "link/usb_adapter.h"

#include <QRegularExpression>
#include <array>
// <setupapi.h> and <cfgmgr32.h> build on <windows.h>.
// clang-format off
#include <windows.h>
#include <setupapi.h>
#include <cfgmgr32.h>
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

// A text property; for a list of texts (the hardware ids) the first.
QString propertyOf(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
    std::array<wchar_t, 512> text{};
    if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr,
                                           reinterpret_cast<BYTE*>(text.data()),
                                           DWORD(sizeof text - 2 * sizeof text[0]), nullptr)) {
        return {};
    }
    return QString::fromWCharArray(text.data()).trimmed();
}

// Windows' problem code of the device (CM_PROB_...), 0 when it works.
ULONG problemOf(const SP_DEVINFO_DATA& device) {
    ULONG status = 0;
    ULONG problem = 0;
    if (CM_Get_DevNode_Status(&status, &problem, device.DevInst, 0) != CR_SUCCESS) {
        return 0;
    }
    return (status & DN_HAS_PROBLEM) ? problem : 0;
}

// "USB\VID_067B&PID_2303&REV_0300"; also FTDI's "FTDIBUS\VID_0403+PID_6001+...".
std::optional<UsbAdapter> adapterOf(const QString& hardwareId, const QString& maker,
                                    const QString& product) {
    static const QRegularExpression ids(QStringLiteral("VID_([0-9A-F]{4})[&+]PID_([0-9A-F]{4})"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = ids.match(hardwareId);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const quint16 vendor = quint16(match.captured(1).toUShort(nullptr, 16));
    const quint16 productId = quint16(match.captured(2).toUShort(nullptr, 16));
    return UsbAdapter{maker, product, vendor, productId, chipFamilyOf(vendor, productId), false};
}

SystemPort portOf(HDEVINFO devices, SP_DEVINFO_DATA& device, const QString& name) {
    QString description = propertyOf(devices, device, SPDRP_FRIENDLYNAME);
    // "Silicon Labs CP210x USB to UART Bridge (COM3)" without the port, which is shown apart.
    description.remove(QStringLiteral(" (%1)").arg(name), Qt::CaseInsensitive);
    SystemPort port{name.toUpper(), description.trimmed(),
                    adapterOf(propertyOf(devices, device, SPDRP_HARDWAREID),
                              propertyOf(devices, device, SPDRP_MFG),
                              propertyOf(devices, device, SPDRP_DEVICEDESC))};
    if (port.adapter) {
        port.adapter->counterfeitProlific =
            namesRefusedProlific(port.description) ||
            (port.adapter->chip == ChipFamily::PL2303 && problemOf(device) == CM_PROB_FAILED_START);
    }
    return port;
}

} // namespace

std::vector<SystemPort> SystemPortLister::presentPorts() const {
    const HDEVINFO devices = SetupDiGetClassDevsW(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::vector<SystemPort> ports;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        const QString name = portNameOf(devices, device);
        if (!name.isEmpty()) {
            ports.push_back(portOf(devices, device, name));
        }
    }
    SetupDiDestroyDeviceInfoList(devices);
    return ports;
}

bool SystemPortLister::deviceExists(const QString& device) const {
    std::array<wchar_t, MAX_PATH> target{};
    const QString name = dosDeviceName(device);
    return !name.isEmpty() && QueryDosDeviceW(reinterpret_cast<const wchar_t*>(name.utf16()),
                                              target.data(), DWORD(target.size())) != 0;
}

QString SystemPortLister::systemName(const QString& device) const {
    return dosDeviceName(device).toUpper();
}

} // namespace norvel
