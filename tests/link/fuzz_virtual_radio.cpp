// The simulator's radio fed with arbitrary bytes in arbitrary chunks, under every fault.
#include "tools/radio_sim/virtual_radio.h"

#include <cstdint>

using norvel::sim::RadioFaults;
using norvel::sim::VirtualRadio;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first byte's low five bits switch the faults on. The second byte gives stopAfterBlock
    // from -1 to 127: 0 gives -1, and 200 gives 200 % 129 - 1 = 70.
    const RadioFaults faults{.silent = (data[0] & 1) != 0,
                             .stopAfterBlock = data[1] % 129 - 1,
                             .wrongAck = (data[0] & 2) != 0,
                             .shortHandshake = (data[0] & 4) != 0,
                             .wrongAddress = (data[0] & 8) != 0,
                             .garbage = (data[0] & 16) != 0};
    VirtualRadio radio(faults);
    // The top three bits give a chunk size from 1 to 8. The remaining input is fed in pieces of
    // that size, and the last piece may be shorter.
    const int chunk = 1 + (data[0] >> 5);
    for (std::size_t at = 2; at < size; at += chunk) {
        const auto length = std::min<std::size_t>(chunk, size - at);
        radio.receive(QByteArrayView(data + at, qsizetype(length)));
    }
    return 0;
}
