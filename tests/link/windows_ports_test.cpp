// The ports of Windows: COM1 to COM16 with no mapping, and the Win32 serial line's refusals.
#include "link/port_map.h"
#include "link/win_serial_line.h"

#include <gtest/gtest.h>

using namespace norvel;

namespace {

// Bare numbers give COM1 to COM16 only, while COM names above 16 pass through and lowercase names
// come back uppercase.
TEST(WindowsPorts, NumbersAreComPorts) {
    const PortMap map;
    const struct {
        const char* argument;
        const char* device;
    } cases[] = {{"1", "COM1"}, {"16", "COM16"}, {"com7", "COM7"}, {"COM17", "COM17"},
                 {"0", ""},     {"17", ""},      {"COM0", ""},     {"\\\\.\\COM3", "\\\\.\\COM3"}};
    for (const auto& c : cases) {
        EXPECT_EQ(resolvePortArgument(QString::fromLatin1(c.argument), map),
                  QString::fromLatin1(c.device))
            << c.argument;
    }
}

TEST(WindowsPorts, ListNamesEveryComPortAndMissesAMissingDevice) {
    PortMap map;
    // Remapping port 2 to a device that does not exist makes it a missing entry in the list.
    map.setDevice(2, QStringLiteral("\\\\.\\NorvelMissing"));
    const std::vector<PortInfo> ports = listPorts(map);
    ASSERT_EQ(ports.size(), 16u);
    // Entries are still named COM1 to COM16.
    EXPECT_EQ(ports[0].device, "COM1");
    EXPECT_EQ(ports[15].device, "COM16");
    EXPECT_FALSE(ports[1].exists);
    EXPECT_TRUE(ports[1].description.isEmpty());
}

TEST(WinSerialLine, TellsAMissingPortAndAClosedLine) {
    WinSerialLine line;
    // Queuing on a line that was never opened sets NotOpen and leaves nothing waiting.
    line.queueBytes(QByteArrayLiteral("x"));
    EXPECT_EQ(line.error(), LineError::NotOpen);
    EXPECT_EQ(line.waitingCount(), 0);

    // A COM port that does not exist fails with NotFound and comes with an error message.
    EXPECT_FALSE(line.open(QStringLiteral("COM200")));
    EXPECT_FALSE(line.isOpen());
    EXPECT_EQ(line.error(), LineError::NotFound);
    EXPECT_FALSE(line.errorText().isEmpty());
}

} // namespace
