/*
 * Checks how PortMap turns port numbers 1 to 16 into device paths away from Windows, using its
 * built-in defaults and an optional [Ports] section in Config_Ravel.ini. It also checks that
 * listPorts reports one entry per number with whether the device exists, and that
 * resolvePortArgument accepts bare numbers, COM names and plain paths. A test's private profile is
 * written into the fixture's temporary folder, so tests never share configuration.
 */
#include "config/private_profile.h"
#include "link/port_map.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvel;

namespace {

#ifndef Q_OS_WIN

class PortMapTest : public ::testing::Test {
  protected:
    // Writes text as the whole content of Config_Ravel.ini in the temporary folder, replacing any
    // earlier call's content, and returns a profile opened on that path.
    PrivateProfile configWith(const QByteArray& text) {
        const QString path = folder.filePath(QStringLiteral("Config_Ravel.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return PrivateProfile(path);
    }

    QTemporaryDir folder;
};

TEST_F(PortMapTest, DefaultsPutUsbSerialCablesFirst) {
    const PortMap map;
    // Numbers 0, 17 and -1 fall outside 1 to 16 and must give an empty device, not a default.
    const struct {
        int number;
        const char* device;
    } cases[] = {{1, "/dev/ttyUSB0"},
                 {4, "/dev/ttyUSB3"},
                 {5, "/dev/ttyACM0"},
                 {8, "/dev/ttyACM3"},
                 {9, "/dev/ttyS0"},
                 {16, "/dev/ttyS7"},
                 {0, ""},
                 {17, ""},
                 {-1, ""}};
    for (const auto& c : cases) {
        // Streaming the number names the failing case in the test output.
        EXPECT_EQ(map.device(c.number), QString::fromLatin1(c.device)) << c.number;
    }
}

TEST_F(PortMapTest, PortsSectionOverridesSingleNumbers) {
    // Only keys in [Ports] override the defaults; the key match ignores case (com3), and COM17 is
    // outside the range, so its entry changes nothing.
    const PortMap map(configWith("[Setting]\r\nCOM=2\r\n[Ports]\r\nCOM2=/dev/serial/by-id/cable\r\n"
                                 "com3=\r\nCOM17=/dev/ignored\r\n"));
    EXPECT_EQ(map.device(1), "/dev/ttyUSB0");
    EXPECT_EQ(map.device(2), "/dev/serial/by-id/cable");
    EXPECT_EQ(map.device(3), "/dev/ttyUSB2"); // an empty value keeps the default
    EXPECT_EQ(map.device(17), "");
}

TEST_F(PortMapTest, ListTellsWhichDevicesExist) {
    const QString present = folder.filePath(QStringLiteral("ttyFAKE"));
    // An empty regular file is enough for a path to count as existing.
    QFile(present).open(QIODevice::WriteOnly);
    const PortMap map(
        configWith("[Ports]\r\nCOM1=" + present.toUtf8() + "\r\nCOM2=/dev/norvel-missing\r\n"));
    const std::vector<PortInfo> ports = listPorts(map);
    // The list holds numbers 1 to 16 in order whether or not a number is mapped, so index i is
    // port i + 1.
    ASSERT_EQ(ports.size(), 16u);
    EXPECT_EQ(ports[0].number, 1);
    EXPECT_EQ(ports[0].device, present);
    EXPECT_TRUE(ports[0].exists);
    EXPECT_FALSE(ports[1].exists);
    EXPECT_EQ(ports[15].number, 16);
}

TEST_F(PortMapTest, PortArgumentsAreNumbersComNamesOrPaths) {
    const PortMap map(configWith("[Ports]\r\nCOM2=/dev/serial/by-id/cable\r\n"));
    const struct {
        const char* argument;
        const char* device;
    } cases[] = {{"2", "/dev/serial/by-id/cable"},
                 {"COM2", "/dev/serial/by-id/cable"},
                 {"com16", "/dev/ttyS7"},
                 {"/dev/pts/7", "/dev/pts/7"},
                 {"0", ""},
                 {"17", ""},
                 {"COM0", ""},
                 {"COM17", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(resolvePortArgument(QString::fromLatin1(c.argument), map),
                  QString::fromLatin1(c.device))
            << c.argument;
    }
}

#endif

} // namespace
