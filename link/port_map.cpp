/*
 * Holds the device for each port number 1 to 16, starting from platform defaults that the
 * configuration's Ports section can override. It also turns a port as typed by a user into a
 * device. The array is indexed by number minus kFirstPort, and every access checks the range
 * first.
 */
#include "link/port_map.h"

#include "config/private_profile.h"

#include <QRegularExpression>
#include <algorithm>

namespace norvel {

namespace {

constexpr int kDevicePathWidth = 255;

QString portKey(int number) {
    return QStringLiteral("COM%1").arg(number);
}

QString defaultDevice(int number) {
#ifdef Q_OS_WIN
    return portKey(number);
#else
    struct Family {
        int firstPort;
        const char* prefix;
    };
    // The families are ordered by falling first port, so find_if takes the highest start not above
    // the number. Port 6 gives /dev/ttyACM1 and port 12 gives /dev/ttyS3, and a start of 1 means
    // every number from 1 to 16 matches a family.
    static constexpr std::array<Family, 3> families = {
        {{9, "/dev/ttyS"}, {5, "/dev/ttyACM"}, {1, "/dev/ttyUSB"}}};
    const auto family = std::find_if(families.begin(), families.end(),
                                     [number](const Family& f) { return number >= f.firstPort; });
    return QString::fromLatin1(family->prefix) + QString::number(number - family->firstPort);
#endif
}

} // namespace

PortMap::PortMap() {
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        devices_[number - kFirstPort] = defaultDevice(number);
    }
}

PortMap::PortMap(const PrivateProfile& configFile) : PortMap() {
    const ProfileSection ports = configFile.snapshot().section(QStringLiteral("Ports"));
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        // A missing or blank key keeps the default, so the configuration need list only the ports
        // it changes.
        const QString configured = ports.read(portKey(number), {}, kDevicePathWidth).trimmed();
        if (!configured.isEmpty()) {
            devices_[number - kFirstPort] = configured;
        }
    }
}

QString PortMap::device(int number) const {
    if (number < kFirstPort || number > kLastPort) {
        return {};
    }
    return devices_[number - kFirstPort];
}

void PortMap::setDevice(int number, const QString& device) {
    if (number >= kFirstPort && number <= kLastPort) {
        devices_[number - kFirstPort] = device;
    }
}

QString resolvePortArgument(const QString& argument, const PortMap& map) {
    bool isNumber = false;
    // "3" goes straight to the map, while "20" falls outside the range and gives the empty text.
    const int number = argument.toInt(&isNumber);
    if (isNumber) {
        return map.device(number);
    }
    static const QRegularExpression comName(QStringLiteral("^COM([0-9]+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = comName.match(argument);
    if (!match.hasMatch()) {
        // Anything else, such as "/dev/ttyUSB0", is used as typed.
        return argument;
    }
    const int comNumber = match.captured(1).toInt();
#ifdef Q_OS_WIN
    // Windows knows ports beyond 16 by name.
    if (comNumber > kLastPort) {
        return argument.toUpper();
    }
#endif
    // "com3" gives port 3's device. Outside Windows, "COM20" gives the empty text.
    return map.device(comNumber);
}

} // namespace norvel
