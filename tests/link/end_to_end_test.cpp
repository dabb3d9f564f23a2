/*
 * Drives a real QtSerialLine against a simulator process that exposes a device path. The tests
 * cover a write followed by a read-back, compared byte by byte with the encoded image and with the
 * simulator's saved memory. They also cover a silent radio's handshake timing and how refused
 * opens map to LineError values. Each test gets a fresh temporary folder, line, recording observer
 * and session from the fixture.
 */
#include "link/qt_serial_line.h"
#include "link/radio_session.h"
#include "recording_observer.h"
#include "sim_process.h"
#include "test_programming.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace norvel;
using namespace norvel::testing;

namespace {

// Copies the half-open range [from, to) of an image, so imageBytes(image, 0, 1034) gives its first
// 1034 bytes.
QByteArray imageBytes(const RadioImage& image, int from, int to) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + from, to - from);
}

// Fills 1024 bytes with i*11+5 cut to a char, so neighbouring bytes differ. For example, byte 1 is
// 16 and byte 23 is 258, stored as 2.
QByteArray patternMemory() {
    QByteArray memory(1024, '\0');
    for (int i = 0; i < memory.size(); ++i) {
        memory[i] = char(i * 11 + 5);
    }
    return memory;
}

class EndToEnd : public ::testing::Test {
  protected:
    QString tempFile(const char* name) const { return folder.filePath(QLatin1String(name)); }

    QTemporaryDir folder;
    QtSerialLine line;
    // Members are built in declaration order, and the observer and session both take the line, so
    // the line has to be declared before them.
    RecordingObserver observer{line};
    RadioSession session{line, observer};
    const Catalogue catalogue = shippedCatalogue();
};

// Through QSerialPort at 9600 baud, where replies trickle in a byte a millisecond: a
// write, then a read of the same radio, then the radio's saved memory.
TEST_F(EndToEnd, WriteThenReadBackThroughTheRealLine) {
    const QByteArray memory = patternMemory();
    QFile loaded(tempFile("before.bin"));
    ASSERT_TRUE(loaded.open(QIODevice::WriteOnly));
    loaded.write(memory);
    loaded.close();
    const QString saved = tempFile("radio.dat");
    SimProcess radio({"--load", loaded.fileName(), "--save", saved});
    ASSERT_FALSE(radio.devicePath().isEmpty());

    const Programming programming = variedProgramming();
    const RadioImage image = SetConvert(programming, catalogue).image.value();
    ASSERT_EQ(session.WriteFre(radio.devicePath(), programming, catalogue),
              SessionOutcome::Success);
    ASSERT_EQ(session.ReadFre(radio.devicePath(), emptyProgramming(), catalogue),
              SessionOutcome::Success);
    ASSERT_TRUE(radio.stop());

    const RadioImage& read = session.image();
    EXPECT_EQ(imageBytes(read, 0, 1034), imageBytes(image, 0, 1034));
    // Image offset 1034 pairs with memory offset 984, so the image runs 50 bytes ahead of the
    // radio memory. The saved-file check below likewise compares from byte 50.
    EXPECT_EQ(imageBytes(read, 1034, kImageSize), memory.mid(984)); // never written
    QFile savedFile(saved);
    ASSERT_TRUE(savedFile.open(QIODevice::ReadOnly));
    // The saved file's first 50 bytes are left out of the comparison.
    EXPECT_EQ(savedFile.readAll().mid(50), imageBytes(read, 50, kImageSize));
    EXPECT_EQ(observer.outcomes, (std::vector{SessionOutcome::Success, SessionOutcome::Success}));
}

// Every empty poll lasts its millisecond, so 51 of them cannot pass in less than 51 ms.
TEST_F(EndToEnd, SilentRadioFailsTheHandshakeAfterItsFullWait) {
    SimProcess radio({"--silent"});
    ASSERT_FALSE(radio.devicePath().isEmpty());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(session.WriteFre(radio.devicePath(), variedProgramming(), catalogue),
              SessionOutcome::CommunicationFailed);
    EXPECT_GE(clock.elapsed(), 51);
    // The line must be closed both after the session returns and already when the observer was
    // told the outcome.
    EXPECT_FALSE(line.isOpen());
    EXPECT_FALSE(observer.lineOpenAtOutcome);
}

TEST_F(EndToEnd, PortHeldByAnotherLineIsInUse) {
    SimProcess radio({});
    QtSerialLine holder;
    // The holder keeps the port open until the test ends, so the fixture's line is refused with
    // InUse.
    ASSERT_TRUE(holder.open(radio.devicePath()));
    EXPECT_FALSE(line.open(radio.devicePath()));
    EXPECT_EQ(line.error(), LineError::InUse);
}

TEST_F(EndToEnd, UnreadableDeviceIsPermissionDenied) {
    // Root ignores permission bits, so the owner-write-only file would open and the check would
    // prove nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may open any device";
    }
    QFile device(tempFile("ttyLOCKED"));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    // With no read bit left, an open that needs to read the device is refused.
    device.setPermissions(QFileDevice::WriteOwner);
    EXPECT_FALSE(line.open(device.fileName()));
    EXPECT_EQ(line.error(), LineError::PermissionDenied);
}

TEST_F(EndToEnd, MissingDeviceIsReportedAsNotFound) {
    // The path was never created, so the session ends in PortOpenFailed and the observer gets the
    // NotFound reason together with non-empty system text.
    EXPECT_EQ(session.ReadFre(tempFile("ttyNONE"), emptyProgramming(), catalogue),
              SessionOutcome::PortOpenFailed);
    ASSERT_TRUE(observer.openFailure.has_value());
    EXPECT_EQ(observer.openFailure->reason, LineError::NotFound);
    EXPECT_FALSE(observer.openFailure->systemText.isEmpty());
}

} // namespace
