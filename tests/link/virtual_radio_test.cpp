#include "tools/radio_sim/virtual_radio.h"

#include <gtest/gtest.h>

using norvel::sim::VirtualRadio;

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// The simulator's radio must tell a lead code from the second request, which both start
// with 0x02, however the bytes are split on their way in.
TEST(VirtualRadio, AnswersRequestsHoweverTheyAreSplit) {
    VirtualRadio radio;
    const struct {
        const char* received;
        const char* answer;
    } steps[] = {
        {"33", ""},   // noise before a lead code
        {"0250", ""}, // a lead code, split
        {"524f4752414d", "06"},
        {"02", "5655443535450100"}, // second request
        {"0250524f4752414d", "06"}, // a new lead code in programming mode
        {"06", "06"},
        {"57000808", ""}, // a write frame, split
        {"0102030405060708", "06"},
        {"57001007aabbccddeeff0011", ""}, // length byte not 8: ignored
        {"52000808", "570008080102030405060708"},
        {"52001008", "57001008ffffffffffffffff"},
        {"5203f808", "5703f808ffffffffffffffff"}, // the last block of a read
        {"06", ""},                               // ends the session
        {"06", ""},
        {"0250524f4752414d", "06"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(radio.receive(hex(step.received)), hex(step.answer)) << step.received;
    }
    EXPECT_EQ(radio.storedBlocks(), 1);
}

} // namespace
