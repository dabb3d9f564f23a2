#pragma once

#include "link/port_info.h"

namespace norvel {

ChipFamily chipFamilyOf(quint16 vendorId, quint16 productId);

// "PL2303", "CH340/CH341", "CP210x", "FTDI"; empty for an unknown chip.
QString chipFamilyName(ChipFamily chip);

// The name Windows gives a PL2303 that Prolific's driver refuses ("... PLEASE CONTACT YOUR
// SUPPLIER").
bool namesRefusedProlific(const QString& description);

} // namespace norvel
