#include "tools/radio_sim/radio_simulator.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <poll.h>
#include <unistd.h>

namespace norvel::sim {

namespace {

constexpr std::chrono::milliseconds kSettleTime(300);
constexpr std::chrono::milliseconds kHangUpPause(10);
constexpr int kBitsPerByte = 10;

void sleepUntil(RadioSimulator::Clock::time_point when) {
    const auto sinceEpoch = when.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    const timespec deadline{static_cast<time_t>(seconds.count()),
                            static_cast<long>((sinceEpoch - seconds).count())};
    // steady_clock is CLOCK_MONOTONIC on the systems this runs on.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

int pollTimeout(int storedBlocks, int settledBlocks, RadioSimulator::Clock::time_point lastHeard) {
    if (storedBlocks == settledBlocks) {
        return -1;
    }
    const auto left = lastHeard + kSettleTime - RadioSimulator::Clock::now();
    return int(std::max<std::chrono::milliseconds::rep>(
        0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
}

} // namespace

RadioSimulator::RadioSimulator(int fd, VirtualRadio& radio, LineTiming timing, ConversationLog& log)
    : fd_(fd), radio_(radio), timing_(timing), log_(log) {}

void RadioSimulator::run(const volatile std::sig_atomic_t& stop,
                         const std::function<void()>& writesSettled) {
    int settledBlocks = radio_.storedBlocks();
    Clock::time_point lastHeard = Clock::now();
    while (!stop && !radio_.vanished()) {
        pollfd line{fd_, POLLIN, 0};
        const int ready =
            poll(&line, 1, pollTimeout(radio_.storedBlocks(), settledBlocks, lastHeard));
        if (ready > 0 && receiveAndAnswer()) {
            lastHeard = Clock::now();
        } else if (ready > 0) {
            // Readable yet nothing to read: a hang-up. Do not spin on it.
            sleepUntil(Clock::now() + kHangUpPause);
        } else if (ready == 0) {
            settledBlocks = radio_.storedBlocks();
            writesSettled();
        }
    }
}

bool RadioSimulator::receiveAndAnswer() {
    std::array<char, 256> buffer;
    const ssize_t count = ::read(fd_, buffer.data(), buffer.size());
    if (count <= 0) {
        return false;
    }
    const QByteArrayView received(buffer.data(), count);
    log_.record(ConversationLog::Speaker::Programmer, received);
    receivedUpTo_ = std::max(receivedUpTo_, Clock::now()) + count * byteTime();
    const QByteArray answer = radio_.receive(received);
    if (!answer.isEmpty()) {
        send(answer, receivedUpTo_ + std::chrono::milliseconds(timing_.turnaroundMs));
    }
    return true;
}

// Byte by byte, each written when its last bit would have arrived.
void RadioSimulator::send(const QByteArray& answer, Clock::time_point earliest) {
    sleepUntil(earliest);
    log_.record(ConversationLog::Speaker::Radio, answer);
    sentUpTo_ = std::max(sentUpTo_, earliest);
    for (const char byte : answer) {
        sentUpTo_ += byteTime();
        sleepUntil(sentUpTo_);
        // A full terminal queue means nobody listens; the byte is lost as on a real line.
        [[maybe_unused]] const ssize_t written = ::write(fd_, &byte, 1);
    }
}

RadioSimulator::Clock::duration RadioSimulator::byteTime() const {
    if (timing_.baud <= 0) {
        return Clock::duration::zero();
    }
    return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(kBitsPerByte)) /
           timing_.baud;
}

} // namespace norvel::sim
