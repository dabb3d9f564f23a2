#include "soak_faults.h"

#include "link/programming_protocol.h"

#include <algorithm>

namespace norvel::testing {

bool SoakFault::writeSucceeds() const {
    return stopAfterBlock >= kWriteBlockCount - 1;
}

// The radio falls silent only after answering block 127, and the read awaits nothing more.
bool SoakFault::readSucceeds() const {
    return stopAfterBlock == kReadBlockCount - 1;
}

QByteArray SoakFault::memoryAfterWrite(const QByteArray& before, const RadioImage& image) const {
    QByteArray memory = before;
    const int blocks = stopAfterBlock < 0 ? 0 : std::min(stopAfterBlock + 1, kWriteBlockCount);
    std::copy_n(image.begin() + kImageHeaderSize, blocks * kBlockSize, memory.begin());
    return memory;
}

SoakFault randomFault(std::mt19937& random) {
    const int kind = std::uniform_int_distribution(0, 4)(random);
    switch (kind) {
    case 0:
        return {QStringLiteral("silent"), {QStringLiteral("--silent")}};
    case 1:
        return {QStringLiteral("wrong acknowledge"), {QStringLiteral("--wrong-ack")}};
    case 2:
        return {QStringLiteral("short answer"), {QStringLiteral("--short-handshake")}};
    case 3:
        return {QStringLiteral("garbage"), {QStringLiteral("--garbage")}};
    default: {
        const int block = std::uniform_int_distribution(0, kReadBlockCount - 1)(random);
        return {QStringLiteral("stop after block %1").arg(block),
                {QStringLiteral("--stop-after-block"), QString::number(block)},
                block};
    }
    }
}

} // namespace norvel::testing
