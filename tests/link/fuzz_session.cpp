// A read or write session against a radio that answers well until the fuzz input says
// otherwise: each request takes one input byte, and a byte with its top bit set replaces the
// good answer with up to 15 bytes of the input. Answers come at fuzzed speeds, with a line
// error at a fuzzed poll. The session must end with the port closed, never touch the image
// header, and succeed against a radio that never misbehaved.
#include "fake_line.h"
#include "link/radio_session.h"
#include "test_programming.h"
#include "tools/radio_sim/virtual_radio.h"

#include <cstdint>
#include <cstdlib>

using namespace norvel;

namespace {

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    QByteArray bytes(int count) {
        QByteArray taken;
        while (count-- > 0 && at_ < size_) {
            taken.append(char(data_[at_++]));
        }
        return taken;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

constexpr std::uint8_t kReplaceAnswer = 0x80;
constexpr std::uint8_t kAnswerLength = 0x0F;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t setup = input.byte();
    const int failingPoll = input.byte() * 8;
    sim::VirtualRadio radio;
    bool misbehaved = failingPoll > 0;
    testing::FakeLine line([&](const QByteArray& request) {
        const QByteArray good = radio.receive(request);
        const std::uint8_t choice = input.byte();
        if (!(choice & kReplaceAnswer)) {
            return good;
        }
        misbehaved = true;
        return input.bytes(choice & kAnswerLength);
    });
    line.setAnswerTiming(setup >> 1 & 3, setup >> 3 & 1);
    if (failingPoll > 0) {
        line.failAtPoll(failingPoll);
    }
    SessionObserver quiet;
    RadioSession session(line, quiet);
    const Catalogue catalogue = testing::oneModelCatalogue();
    const Programming programming = testing::emptyProgramming();
    const SessionOutcome outcome =
        setup & 1 ? session.WriteFre(QStringLiteral("fuzz"), programming, catalogue)
                  : session.ReadFre(QStringLiteral("fuzz"), programming, catalogue);
    const RadioImage blank = InitMatrixCode();
    if (line.isOpen() ||
        !std::equal(blank.begin(), blank.begin() + kImageHeaderSize, session.image().begin()) ||
        (!misbehaved && outcome != SessionOutcome::Success)) {
        std::abort();
    }
    return 0;
}
