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

QString hexText(int value, int digits) {
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

QString mismatchSummary(const ByteMismatch& mismatch) {
    return QStringLiteral("verification failed: radio address %1 holds %2 where %3 was written")
        .arg(hexText(mismatch.radioAddress, 3), hexText(mismatch.read, 2),
             hexText(mismatch.written, 2));
}

} // namespace norvel
