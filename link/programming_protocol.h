#pragma once

#include "core/radio_image.h"
#include "link/link_failure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

namespace norvel {

class SerialLine;
class SessionObserver;

inline constexpr std::uint8_t kAcknowledge = 0x06;
inline constexpr std::uint8_t kSecondRequest = 0x02;
inline constexpr std::uint8_t kWriteFrameCode = 0x57; // also opens a read reply
inline constexpr std::uint8_t kReadRequestCode = 0x52;
inline constexpr std::uint8_t kBlockLength = 0x08;

inline constexpr int kBlockSize = 8;
inline constexpr int kWriteBlockCount = 123; // radio 0x000-0x3D7; the last 40 bytes stay
inline constexpr int kReadBlockCount = 128;  // radio 0x000-0x3FF
inline constexpr int kFrameSize = 12;
inline constexpr int kReadRequestSize = 4;

struct BlockAddress {
    std::uint8_t high;
    std::uint8_t low;
};
// Block b starts at radio address 8b.
BlockAddress blockAddress(int block);

// How many bytes a wait needs, and how many polls of about 1 ms it may take: it fails
// after polls + 1 polls.
struct ByteWait {
    int bytes;
    int polls;
};
inline constexpr ByteWait kAcknowledgeWait{1, 50};
inline constexpr ByteWait kHandshakeAnswerWait{8, 75};
inline constexpr ByteWait kReadReplyWait{12, 75};

// What the handshake does when the programming cannot be encoded.
enum class Unencodable { Refuse, UseBlankImage };

using Frame = std::array<std::uint8_t, kFrameSize>;
using ReadRequest = std::array<std::uint8_t, kReadRequestSize>;

// The byte-level conversation with the radio. There is no retry anywhere: the first
// time-out, wrong first byte or line error sets the failure flag, which the session tests
// after every step.
class ProgrammingProtocol {
  public:
    ProgrammingProtocol(SerialLine& line, SessionObserver& observer);

    // Puts the radio into programming mode after rebuilding the image; also clears the
    // failure flag. When the image cannot be built under Refuse nothing is sent.
    void SolveLeadCode(const Programming& programming, const Catalogue& catalogue,
                       Unencodable unencodable);
    // The handshake's exchanges on the wire, without the image: the lead code and its
    // acknowledge, then the second request and the radio's 8-byte answer.
    bool exchangeLeadCode();
    bool exchangeSecondRequest();
    void SendRece06H();
    // Reports progress, then frames `block` of the image into the write frame.
    void InitSendData(int block, int blockTotal);

    void transmit(QByteArrayView bytes);
    void transmitWriteFrame() { transmit(asBytes(gbytSendData)); }
    // The read request for the block just framed.
    void transmitReadRequest();
    // Waits for the reply and takes every waiting byte; checks only its first byte.
    bool awaitReply(ByteWait wait, std::uint8_t firstByte);
    void storeReadReply(int block);

    bool failed() const { return gblnCommunErr; }
    // Why the session failed, once failed(): before the lead code was acknowledged silence is
    // no answer at all and our own bytes coming back are an echoing cable; after it, silence is
    // a radio that stopped.
    FailureCause failureCause() const { return failureCause_; }
    EncodeError encodeError() const { return encodeError_; }
    const RadioImage& image() const { return gbytRadioData; }

  private:
    template <std::size_t N>
    static QByteArrayView asBytes(const std::array<std::uint8_t, N>& bytes) {
        return {bytes.data(), qsizetype(N)};
    }
    bool buildImage(const Programming& programming, const Catalogue& catalogue,
                    Unencodable unencodable);
    bool waitForBytes(ByteWait wait);
    bool fail(FailureCause cause);
    FailureCause wrongReplyCause();
    bool lineFailed() const;

    SerialLine& line_;
    SessionObserver& observer_;

    bool gblnCommunErr = false;
    FailureCause failureCause_ = FailureCause::NoAnswer;
    bool leadCodeAnswered_ = false;
    EncodeError encodeError_ = EncodeError::None;
    int gintProgressCnt = 0; // blocks framed since the last handshake
    RadioImage gbytRadioData = InitMatrixCode();
    Frame gbytSendData{};
    ReadRequest gbytReadCmd{};
    QByteArray gbytReceData;
};

} // namespace norvel
