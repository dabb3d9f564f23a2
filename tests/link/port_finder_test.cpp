// The port list as a seam: a test makes a cable appear and the finder tells which it is.
#include "fake_port_lister.h"
#include "link/port_finder.h"
#include "link/port_lister.h"
#include "link/usb_adapter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace norvel;

namespace {

using norvel::testing::FakePortLister;

// A CH34x adapter description, used as the USB details of the port added in the first test.
const UsbAdapter kCh340{"QinHeng", "USB Serial", 0x1A86, 0x7523, ChipFamily::CH34x, false};

TEST(PortFinder, TellsThePortThatAppearsWithItsNumberOrNone) {
    FakePortLister lister;
    // A port already present when the finder starts is not reported, so the first look() finds
    // nothing.
    lister.ports = {{"/dev/ttyS0", "", std::nullopt}};
    PortFinder finder(lister, PortMap());
    std::vector<FoundPort> found;
    QObject::connect(&finder, &PortFinder::portAppeared,
                     [&](const FoundPort& port) { found.push_back(port); });
    finder.start();
    finder.look();
    EXPECT_TRUE(found.empty());

    // The device port 2 stands for on this system: /dev/ttyUSB1 or COM2.
    const QString second = PortMap().device(2);
    // A port added between looks is reported once, numbered by the PortMap and carrying its
    // adapter's chip family.
    lister.ports.push_back({second, "QinHeng USB Serial", kCh340});
    finder.look();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].number, 2);
    EXPECT_EQ(found[0].device, second);
    ASSERT_TRUE(found[0].adapter.has_value());
    EXPECT_EQ(found[0].adapter->chip, ChipFamily::CH34x);

    lister.ports.push_back({"/dev/ttyUSB5", "", std::nullopt});
    finder.look();
    // Two looks in a row still report the new port only once.
    finder.look();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].number, 0); // no number 1 to 16 maps to it
    EXPECT_EQ(found[1].device, "/dev/ttyUSB5");
}

TEST(PortFinder, LooksOnItsOwnTimer) {
    int argc = 1;
    char name[] = "link_tests";
    char* argv[] = {name, nullptr};
    // The finder looks on a timer, so the test builds an application and pumps events for up to
    // ten seconds until the port appears.
    QCoreApplication application(argc, argv);
    FakePortLister lister;
    PortFinder finder(lister, PortMap());
    bool appeared = false;
    QObject::connect(&finder, &PortFinder::portAppeared, [&] { appeared = true; });
    finder.start();
    lister.ports.push_back({"/dev/ttyACM0", "", std::nullopt});
    QElapsedTimer clock;
    clock.start();
    while (!appeared && clock.elapsed() < 10'000) {
        // Each turn waits at most 50 ms for events, so the flag and the ten-second limit are
        // checked often.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_TRUE(appeared);
}

TEST(PortList, NumbersTheirDevicesAndTellTheChipByItsIds) {
    FakePortLister lister;
    lister.ports = {
        {PortMap().device(1), "Prolific",
         UsbAdapter{"Prolific", "PL2303", 0x067B, 0x2303, chipFamilyOf(0x067B, 0x2303), false}}};
    const std::vector<PortInfo> ports = listPorts(PortMap(), lister);
    // listPorts gives one entry for each number from 1 to 16, present or not. Index 0 is number 1,
    // which is the only port the lister has.
    ASSERT_EQ(ports.size(), 16u);
    EXPECT_TRUE(ports[0].exists);
    EXPECT_EQ(ports[0].adapter->chip, ChipFamily::PL2303);
    EXPECT_FALSE(ports[1].exists);

    EXPECT_EQ(chipFamilyOf(0x10C4, 0xEA60), ChipFamily::CP210x);
    EXPECT_EQ(chipFamilyOf(0x0403, 0x6001), ChipFamily::FTDI);
    EXPECT_EQ(chipFamilyOf(0x1A86, 0x5523), ChipFamily::CH34x);
    EXPECT_EQ(chipFamilyOf(0x1234, 0x5678), ChipFamily::Unknown);
    // Matches the phased-out notice text but not the ordinary Prolific port name.
    EXPECT_TRUE(
        namesRefusedProlific("PL2303HXA PHASED OUT SINCE 2012. PLEASE CONTACT YOUR SUPPLIER."));
    EXPECT_FALSE(namesRefusedProlific("Prolific USB-to-Serial Comm Port"));
}

} // namespace
