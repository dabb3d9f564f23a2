/*
 * Checks that SwitchedLine sends an open to the line attached under exactly that device name and
 * every other name to the system line. Attaching a line closes any session on the system line, and
 * each later open closes whichever line was in use before. Errors reported afterwards are those of
 * the line that took the last open.
 */
#include "fake_line.h"
#include "link/switched_line.h"

#include <gtest/gtest.h>

using namespace norvel;
using norvel::testing::FakeLine;

namespace {

// Each fake line answers with its own letter, so the reply shows which line handled the request.
QByteArray answerWith(char byte) {
    return QByteArray(1, byte);
}

// The demo radio answers by its own name; every other device, and a name opened before the
// radio was attached, goes to the system's line.
TEST(SwitchedLine, OpensTheAttachedLineByItsNameOnly) {
    FakeLine system([](const QByteArray&) { return answerWith('S'); });
    system.setAnswerTiming(0, 0);
    SwitchedLine line(system);
    // Nothing is attached yet, so even "demo" goes to the system line.
    ASSERT_TRUE(line.open(QStringLiteral("demo")));
    EXPECT_EQ(system.device(), "demo");

    auto attached = std::make_unique<FakeLine>([](const QByteArray&) { return answerWith('A'); });
    attached->setAnswerTiming(0, 0);
    // Kept so the test can still inspect the attached line after ownership moves into the switched
    // line.
    FakeLine& demo = *attached;
    line.attach(QStringLiteral("demo"), std::move(attached));
    EXPECT_FALSE(system.isOpen()); // attaching ends the session on the old line

    const struct {
        const char* device;
        char answer;
    } cases[] = {{"demo", 'A'}, {"COM3", 'S'}, {"Demo", 'S'}, {"demo", 'A'}};
    for (const auto& c : cases) {
        ASSERT_TRUE(line.open(QString::fromLatin1(c.device))) << c.device;
        line.queueBytes(QByteArrayLiteral("?"));
        EXPECT_EQ(line.takeWaiting(), answerWith(c.answer)) << c.device;
        EXPECT_EQ(system.isOpen(), c.answer == 'S') << c.device;
        EXPECT_EQ(demo.isOpen(), c.answer == 'A') << c.device;
    }
}

TEST(SwitchedLine, ReportsTheErrorsOfTheLineInUse) {
    FakeLine system([](const QByteArray&) { return QByteArray(); });
    system.refuseOpen(LineError::InUse);
    SwitchedLine line(system);
    line.attach(QStringLiteral("demo"),
                std::make_unique<FakeLine>([](const QByteArray&) { return QByteArray(); }));

    // The system line refuses COM1, so its InUse error shows through the switched line.
    EXPECT_FALSE(line.open(QStringLiteral("COM1")));
    EXPECT_EQ(line.error(), LineError::InUse);
    EXPECT_TRUE(line.open(QStringLiteral("demo")));
    // A successful open on the attached line clears the earlier error.
    EXPECT_EQ(line.error(), LineError::None);
}

} // namespace
