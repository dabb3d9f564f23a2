#include "ui/seams/demo_radio.h"

#include "tools/radio_sim/virtual_radio_line.h"

#include <algorithm>

namespace norvel {

std::unique_ptr<SerialLine> demoRadioLine(const RadioImage& memory) {
    sim::VirtualRadio radio;
    std::copy(memory.begin() + kImageHeaderSize, memory.end(), radio.memory().begin());
    return std::make_unique<sim::VirtualRadioLine>(std::move(radio));
}

} // namespace norvel
