/*
 * Checks that a record kept in a folder notes each cut write by device, that a fresh record on the
 * same folder still finds it, and that clearing a device forgets it.
 */
#include "link/cut_write_record.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvel;

namespace {

// Builds a failure as if the radio stopped after acknowledging `acknowledged` blocks. A write
// counts 123 blocks and a read 128, so cutAt(dev, 45) gives block 46 of 123.
LinkFailure cutAt(const QString& device, int acknowledged, bool writing = true) {
    LinkFailure failure = linkFailure(FailureCause::RadioStopped, device);
    failure.block = acknowledged + 1;
    failure.blockTotal = writing ? 123 : 128;
    failure.blocksAcknowledged = acknowledged;
    failure.writing = writing;
    return failure;
}

TEST(CutWriteRecord, KeepsACutWriteByPortUntilAWriteThereSucceeds) {
    QTemporaryDir folder;
    const CutWriteRecord record(folder.path());
    EXPECT_TRUE(record.noteCut(cutAt("/dev/ttyUSB0", 45)));
    EXPECT_TRUE(record.noteCut(cutAt("/dev/ttyUSB1", 0)));        // nothing written: no note
    EXPECT_TRUE(record.noteCut(cutAt("/dev/ttyUSB2", 9, false))); // a read writes nothing

    // A second record built on the same folder finds the note, so notes live in the folder and not
    // only in the object that wrote them.
    const auto cut = CutWriteRecord(folder.path()).find("/dev/ttyUSB0");
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->blocksWritten, 45);
    EXPECT_EQ(cut->blockTotal, 123);
    EXPECT_TRUE(cut->when.isValid());
    EXPECT_FALSE(record.find("/dev/ttyUSB1"));
    EXPECT_FALSE(record.find("/dev/ttyUSB2"));

    EXPECT_TRUE(record.clear("/dev/ttyUSB0"));
    EXPECT_FALSE(record.find("/dev/ttyUSB0"));
}

} // namespace
