#include "link/write_verification.h"

#include "link/programming_protocol.h"

namespace norvel {

std::optional<ByteMismatch> firstWrittenDifference(const RadioImage& written,
                                                   const RadioImage& readBack) {
    constexpr int kWrittenEnd = kImageHeaderSize + kWriteBlockCount * kBlockSize;
    for (int at = kImageHeaderSize; at < kWrittenEnd; ++at) {
        if (written[std::size_t(at)] != readBack[std::size_t(at)]) {
            return ByteMismatch{at - kImageHeaderSize, written[std::size_t(at)],
                                readBack[std::size_t(at)]};
        }
    }
    return std::nullopt;
}

} // namespace norvel
