#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <random>

namespace norvel::sim {

inline constexpr int kMemorySize = 1024;
using RadioMemory = std::array<std::uint8_t, kMemorySize>;

// Ways to misbehave, for testing a programmer against a faulty radio.
struct RadioFaults {
    bool silent = false;         // never answers
    int stopAfterBlock = -1;     // falls silent for good once this block is transferred
    bool wrongAck = false;       // acknowledges with 0x15 instead of 0x06
    bool shortHandshake = false; // answers the second request with 7 bytes, not 8
    bool wrongAddress = false;   // read replies carry the next block's address
    bool garbage = false;        // every answer is noise of the right length
    int corruptAddress = -1;     // stores the byte written here with its lowest bit flipped
    bool echo = false;           // a cable without a radio: every byte comes back as it went
    int vanishAfterBlock = -1;   // is gone for good once this block is transferred, as when the
                                 // cable is pulled: the line's device goes away
};

// The radio's side of the programming protocol, fed with the bytes as they arrive.
class VirtualRadio {
  public:
    explicit VirtualRadio(RadioFaults faults = {});

    // Takes received bytes and returns the answers to every request they complete.
    QByteArray receive(QByteArrayView bytes);

    RadioMemory& memory() { return memory_; }
    const RadioMemory& memory() const { return memory_; }
    // Write frames stored since the radio started.
    int storedBlocks() const { return storedBlocks_; }
    // The cable has been pulled (RadioFaults::vanishAfterBlock).
    bool vanished() const { return vanished_; }

  private:
    enum class Parse { Answered, NeedMore };
    Parse answerNext(QByteArray& answers);
    Parse answerInProgrammingMode(QByteArray& answers);
    Parse answerWriteFrame(QByteArray& answers);
    Parse answerReadRequest(QByteArray& answers);
    bool startsWithLeadCode() const;
    bool mayBecomeLeadCode() const;
    int addressedBlock(int offset) const;
    QByteArray acknowledge();
    void consume(int count) { pending_.remove(0, count); }
    void noteBlockDone(int block);
    QByteArray disguise(QByteArray answer);

    RadioFaults faults_;
    RadioMemory memory_;
    QByteArray pending_;
    bool programming_ = false;
    bool lastBlockRead_ = false;
    bool stopped_ = false;
    bool vanished_ = false;
    int storedBlocks_ = 0;
    std::minstd_rand noise_;
};

} // namespace norvel::sim
