#include "tools/radio_sim/virtual_radio_line.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace norvel;
using norvel::sim::VirtualRadio;
using norvel::sim::VirtualRadioLine;

namespace {

constexpr qint64 kByteNanoseconds = 10'000'000'000 / 9600;

// A read request (4 bytes) answered by a 12-byte reply: each byte may arrive only once the
// request and the reply's bytes before it have crossed the wire at 9600 baud, whatever
// the polls do, so that a session sees the timing of a real radio.
TEST(VirtualRadioLine, RepliesArriveNoSoonerThanTheWireCarriesThem) {
    VirtualRadioLine line{VirtualRadio()};
    ASSERT_TRUE(line.open(QStringLiteral("any")));
    line.queueBytes(QByteArrayLiteral("\x02PROGRAM"));
    for (int poll = 0; poll < 100 && line.waitingCount() == 0; ++poll) {
        line.pollOnce();
    }
    ASSERT_EQ(line.takeWaiting(), QByteArray(1, 0x06));

    QElapsedTimer clock;
    clock.start();
    line.queueBytes(QByteArray::fromHex("52000008"));
    QByteArray reply;
    for (int poll = 0; poll < 200 && reply.size() < 12; ++poll) {
        line.pollOnce();
        const QByteArray arrived = line.takeWaiting();
        const qint64 elapsed = clock.nsecsElapsed();
        for (int byte = 0; byte < arrived.size(); ++byte) {
            EXPECT_GE(elapsed, (4 + reply.size() + byte + 1) * kByteNanoseconds)
                << "byte " << reply.size() + byte;
        }
        reply += arrived;
    }
    EXPECT_EQ(reply, QByteArray::fromHex("57000008ffffffffffffffff"));
}

TEST(VirtualRadioLine, ClosingLosesBytesOnTheWireButNotTheMemory) {
    VirtualRadio radio;
    radio.memory()[8] = 0x42;
    VirtualRadioLine line{radio};
    EXPECT_EQ(line.waitingCount(), 0);
    EXPECT_EQ(line.error(), LineError::NotOpen);

    ASSERT_TRUE(line.open(QStringLiteral("any")));
    EXPECT_EQ(line.error(), LineError::None);
    line.queueBytes(QByteArrayLiteral("\x02PROGRAM"));
    line.close();
    ASSERT_TRUE(line.open(QStringLiteral("any")));
    for (int poll = 0; poll < 30; ++poll) {
        line.pollOnce();
    }
    EXPECT_EQ(line.waitingCount(), 0);
    EXPECT_EQ(line.radio().memory()[8], 0x42);
}

} // namespace
