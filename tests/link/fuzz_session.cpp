// A read or write session against a far end that answers with bytes from the fuzz input,
// at fuzzed speeds, with a line error at a fuzzed poll. The session must end with the
// port closed and never touch the image header.
#include "fake_line.h"
#include "link/radio_session.h"
#include "test_programming.h"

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

constexpr int kLongestAnswer = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t setup = input.byte();
    const int failingPoll = input.byte() * 8;
    testing::FakeLine line(
        [&input](const QByteArray&) { return input.bytes(input.byte() % (kLongestAnswer + 1)); });
    line.setAnswerTiming(setup >> 1 & 3, setup >> 3 & 1);
    if (failingPoll > 0) {
        line.failAtPoll(failingPoll);
    }
    SessionObserver quiet;
    RadioSession session(line, quiet);
    const Catalogue catalogue = testing::oneModelCatalogue();
    const Programming programming = testing::emptyProgramming();
    if (setup & 1) {
        session.WriteFre(QStringLiteral("fuzz"), programming, catalogue);
    } else {
        session.ReadFre(QStringLiteral("fuzz"), programming, catalogue);
    }
    const RadioImage blank = InitMatrixCode();
    if (line.isOpen() ||
        !std::equal(blank.begin(), blank.begin() + kImageHeaderSize, session.image().begin())) {
        std::abort();
    }
    return 0;
}
