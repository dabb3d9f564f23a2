#include "link/usb_adapter.h"

#include "config/qt_text.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace norvel {

namespace {

struct KnownChip {
    quint16 vendorId;
    quint16 productId; // 0: every product of the vendor
    ChipFamily chip;
};

constexpr std::array<KnownChip, 8> kKnownChips = {{
    {0x067B, 0, ChipFamily::PL2303},      // Prolific
    {0x1A86, 0x7523, ChipFamily::CH34x},  // WCH CH340
    {0x1A86, 0x5523, ChipFamily::CH34x},  // WCH CH341
    {0x1A86, 0x7522, ChipFamily::CH34x},  // WCH CH340K
    {0x10C4, 0xEA60, ChipFamily::CP210x}, // Silicon Labs CP2102/CP2104
    {0x10C4, 0xEA70, ChipFamily::CP210x}, // CP2105
    {0x10C4, 0xEA71, ChipFamily::CP210x}, // CP2108
    {0x0403, 0, ChipFamily::FTDI},        // FTDI
}};

} // namespace

ChipFamily chipFamilyOf(quint16 vendorId, quint16 productId) {
    const auto known = std::find_if(kKnownChips.begin(), kKnownChips.end(), [&](const auto& c) {
        return c.vendorId == vendorId && (c.productId == 0 || c.productId == productId);
    });
    return known == kKnownChips.end() ? ChipFamily::Unknown : known->chip;
}

QString chipFamilyName(ChipFamily chip) {
    switch (chip) {
    case ChipFamily::PL2303:
        return QStringLiteral("PL2303");
    case ChipFamily::CH34x:
        return QStringLiteral("CH340/CH341");
    case ChipFamily::CP210x:
        return QStringLiteral("CP210x");
    case ChipFamily::FTDI:
        return QStringLiteral("FTDI");
    case ChipFamily::Unknown:
        break;
    }
    return {};
}

bool namesRefusedProlific(const QString& description) {
    return description.contains(QLatin1String("PL2303"), Qt::CaseInsensitive) &&
           description.contains(QLatin1String("CONTACT YOUR SUPPLIER"), Qt::CaseInsensitive);
}

QString adapterText(const UsbAdapter& adapter, int language) {
    QStringList parts;
    const QString name = QStringList{adapter.maker, adapter.product}.join(u' ').trimmed();
    if (!name.isEmpty())
        parts += name;
    parts += QStringLiteral("USB %1:%2")
                 .arg(adapter.vendorId, 4, 16, QLatin1Char('0'))
                 .arg(adapter.productId, 4, 16, QLatin1Char('0'))
                 .toUpper();
    if (adapter.chip != ChipFamily::Unknown)
        parts += qtText(TextId::gstrAdapterChip, language).arg(chipFamilyName(adapter.chip));
    return parts.join(QStringLiteral(", "));
}

} // namespace norvel
