#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace norvel {

// The USB-serial chips users meet, told apart by the adapter's USB ids.
enum class ChipFamily { Unknown, PL2303, CH34x, CP210x, FTDI };

// A USB-serial adapter behind a port.
struct UsbAdapter {
    QString maker;
    QString product;
    quint16 vendorId = 0;
    quint16 productId = 0;
    ChipFamily chip = ChipFamily::Unknown;
    // Windows: Prolific's driver refuses this PL2303 (most often a copy of the chip), so the
    // port does not work.
    bool counterfeitProlific = false;
};

// A serial device the system has now.
struct SystemPort {
    QString device;      // "/dev/ttyUSB0", "COM5"
    QString description; // what the system calls it, such as a USB cable's name
    std::optional<UsbAdapter> adapter;
};

// A port number with the device behind it.
struct PortInfo {
    int number = 0;
    QString device;
    bool exists = false;
    QString description; // what the system says of a present device, such as a USB cable's name
    std::optional<UsbAdapter> adapter;
};

} // namespace norvel
