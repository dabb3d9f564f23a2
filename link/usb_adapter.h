#pragma once

#include "link/port_info.h"

namespace norvel {

ChipFamily chipFamilyOf(quint16 vendorId, quint16 productId);

// "PL2303", "CH340/CH341", "CP210x", "FTDI"; empty for an unknown chip.
QString chipFamilyName(ChipFamily chip);

// The name Windows gives a PL2303 that Prolific's driver refuses ("... PLEASE CONTACT YOUR
// SUPPLIER").
bool namesRefusedProlific(const QString& description);

// "Prolific PL2303 USB-Serial Controller, USB 067B:2303, chip PL2303" in `language`.
QString adapterText(const UsbAdapter& adapter, int language);

} // namespace norvel
