/*
 * Checks the programming protocol's bytes on the wire against a simulated radio through
 * LinkFixture. A write sends a lead code, a second request and an acknowledge, then one 8-byte
 * frame per block taken from offset 50 of the encoded image. A read acknowledges and requests each
 * block in turn, and stores the replies behind a blank 50-byte header. Further tests cover a read
 * after a write, answers that arrive at once, answers with extra bytes, and replies carrying the
 * wrong address.
 */
#include "link/programming_protocol.h"
#include "link_fixture.h"

#include <algorithm>

using namespace norvel;
using namespace norvel::testing;

namespace {

// Each int is narrowed to one char, so values above 0x7F still give the intended byte.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (const int value : values) {
        result.append(char(value));
    }
    return result;
}

// Copies count bytes starting at from; the caller keeps from + count within the image.
QByteArray imageSlice(const RadioImage& image, int from, int count) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + from, count);
}

// One (framed, total) pair per block, with framed running from 0 to total - 1, so no final (total,
// total) report is expected.
std::vector<std::pair<int, int>> progressSteps(int total) {
    std::vector<std::pair<int, int>> steps;
    for (int framed = 0; framed < total; ++framed) {
        steps.emplace_back(framed, total);
    }
    return steps;
}

const QByteArray kLeadCodeBytes = QByteArrayLiteral("\x02PROGRAM");

TEST(BlockAddress, IsTheRadioAddressHighByteFirst) {
    const struct {
        int block, high, low;
    } cases[] = {{0, 0x00, 0x00},  {31, 0x00, 0xF8}, {32, 0x01, 0x00},
                 {33, 0x01, 0x08}, {96, 0x03, 0x00}, {127, 0x03, 0xF8}};
    for (const auto& c : cases) {
        const BlockAddress address = blockAddress(c.block);
        EXPECT_EQ(address.high, c.high) << "block " << c.block;
        EXPECT_EQ(address.low, c.low) << "block " << c.block;
    }
}

class WireTest : public LinkFixture {};

TEST_F(WireTest, WriteSendsBlocks0To122OfTheEncodedImage) {
    // The 0xA5 fill shows afterwards which radio bytes the write never touched.
    radio.memory().fill(0xA5);
    const Programming programming = variedProgramming();
    const RadioImage image = encodedImage(programming);

    ASSERT_EQ(session.WriteFre(kDevice, programming, catalogue), SessionOutcome::Success);

    const auto& sent = line.transmissions();
    // Lead code, the 0x02 second request and one acknowledge, then one frame per block.
    ASSERT_EQ(sent.size(), 3u + kWriteBlockCount);
    EXPECT_EQ(sent[0], kLeadCodeBytes);
    EXPECT_EQ(sent[1], bytes({0x02}));
    EXPECT_EQ(sent[2], bytes({0x06}));
    for (int block = 0; block < kWriteBlockCount; ++block) {
        // A write frame is 0x57, the address high and low, the length 8, then 8 image bytes; block
        // 33 is 57 01 08 08 followed by image bytes 314 to 321.
        const QByteArray expected = bytes({0x57, block * 8 >> 8, block * 8 & 0xFF, 0x08}) +
                                    imageSlice(image, 50 + block * 8, 8);
        EXPECT_EQ(sent[3 + block], expected) << "block " << block;
    }
    // The radio's last 40 bytes are never written.
    const auto& memory = radio.memory();
    // 984 bytes are 123 blocks of 8, compared with the image from offset 50 on.
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + 984, image.begin() + 50));
    EXPECT_TRUE(std::all_of(memory.begin() + 984, memory.end(), [](auto b) { return b == 0xA5; }));

    EXPECT_EQ(observer.handshakes, 1);
    EXPECT_EQ(observer.progressCalls, progressSteps(kWriteBlockCount));
    EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::Success});
    // The session has closed the line before it reports the outcome.
    EXPECT_FALSE(observer.lineOpenAtOutcome);
    EXPECT_EQ(line.device(), kDevice);
}

TEST_F(WireTest, ReadFillsBytes50To1073AndLeavesTheHeaderBlank) {
    for (std::size_t i = 0; i < radio.memory().size(); ++i) {
        // Truncated to a byte, i * 7 + 3 gives neighbouring positions different values, so a block
        // stored in the wrong place shows.
        radio.memory()[i] = std::uint8_t(i * 7 + 3);
    }

    ASSERT_EQ(session.ReadFre(kDevice, variedProgramming(), catalogue), SessionOutcome::Success);

    const auto& sent = line.transmissions();
    // Each block costs an acknowledge plus a read request, and one closing acknowledge ends the
    // session.
    ASSERT_EQ(sent.size(), 2u + 2 * kReadBlockCount + 1);
    EXPECT_EQ(sent[0], kLeadCodeBytes);
    EXPECT_EQ(sent[1], bytes({0x02}));
    for (int block = 0; block < kReadBlockCount; ++block) {
        EXPECT_EQ(sent[2 + 2 * block], bytes({0x06}));
        EXPECT_EQ(sent[3 + 2 * block], bytes({0x52, block * 8 >> 8, block * 8 & 0xFF, 0x08}));
    }
    EXPECT_EQ(sent.back(), bytes({0x06}));

    const RadioImage& image = session.image();
    // Radio memory lands from offset 50 on, while the first 50 bytes stay those of the blank
    // InitMatrixCode image.
    EXPECT_TRUE(std::equal(radio.memory().begin(), radio.memory().end(), image.begin() + 50));
    const RadioImage blank = InitMatrixCode();
    EXPECT_TRUE(std::equal(blank.begin(), blank.begin() + 50, image.begin()));
    EXPECT_EQ(observer.progressCalls, progressSteps(kReadBlockCount));
    EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::Success});
    EXPECT_FALSE(line.isOpen());
}

// The radio is still in programming mode when the read's lead code comes.
TEST_F(WireTest, ReadAfterWriteGivesTheWrittenImageBack) {
    const Programming programming = variedProgramming();
    const RadioImage image = encodedImage(programming);
    ASSERT_EQ(session.WriteFre(kDevice, programming, catalogue), SessionOutcome::Success);
    ASSERT_EQ(session.ReadFre(kDevice, emptyProgramming(), catalogue), SessionOutcome::Success);
    // 1034 is the 50-byte header plus the 984 written bytes; the radio's unwritten tail is left
    // out of the comparison.
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 1034, session.image().begin()));
}

// Received bytes are discarded before a request is queued, so an answer that is already
// there when the queueing call returns survives.
TEST_F(WireTest, AnswersArrivingAtOnceAreKept) {
    line.setAnswerTiming(0, 0);
    EXPECT_EQ(session.WriteFre(kDevice, variedProgramming(), catalogue), SessionOutcome::Success);
    EXPECT_EQ(session.ReadFre(kDevice, variedProgramming(), catalogue), SessionOutcome::Success);
}

// Only the first byte of an answer is examined, and everything waiting is taken.
TEST_F(WireTest, BytesBeyondTheAwaitedCountAreIgnored) {
    // Every non-empty answer gets three extra bytes appended, one of them an acknowledge, which
    // the session must not treat as the next answer.
    FakeLine chattyLine([this](const QByteArray& request) {
        const QByteArray answer = radio.receive(request);
        return answer.isEmpty() ? answer : answer + bytes({0xAA, 0x06, 0x57});
    });
    chattyLine.setAnswerTiming(1, 0);
    RadioSession chattySession(chattyLine, observer);
    EXPECT_EQ(chattySession.WriteFre(kDevice, variedProgramming(), catalogue),
              SessionOutcome::Success);
    EXPECT_EQ(chattySession.ReadFre(kDevice, variedProgramming(), catalogue),
              SessionOutcome::Success);
}

TEST_F(WireTest, ReadReplyWithAnotherBlocksAddressIsStoredAsRequested) {
    useRadio({.wrongAddress = true});
    // The radio replies with another block's address, yet the byte from block 5 must land at image
    // offset 50 + 40.
    radio.memory()[5 * 8] = 0x42;
    ASSERT_EQ(session.ReadFre(kDevice, variedProgramming(), catalogue), SessionOutcome::Success);
    EXPECT_EQ(session.image()[50 + 5 * 8], 0x42);
}

} // namespace
