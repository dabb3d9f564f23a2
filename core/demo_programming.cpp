#include "core/demo_programming.h"

#include <array>
#include <utility>

namespace norvel {

Programming demoProgramming(const Programming& current, const Catalogue& catalogue) {
    Programming demo = current;
    demo.channels = emptyChannelTable();
    if (current.model < 0 || current.model >= int(catalogue.models.size()))
        return demo;
    const RadioModel& model = catalogue.models[current.model];
    // The 446 band is a handful of channels; elsewhere they spread over the band.
    const double first = model.has446Band() ? 446.00625 : model.lowEdge + 0.5;
    const double spacing = model.has446Band() ? 0.0125 : 0.5;
    const std::array<std::pair<int, int>, 4> tones = {{{0, 0}, {12, 12}, {0, 45}, {60, 60}}};
    for (int channel = 0; channel < int(tones.size()); ++channel) {
        ChannelRow& row = demo.channels[channel];
        row[ReceFre] = first + channel * spacing;
        row[TransFre] = row[ReceFre];
        row[ReceQT] = tones[channel].first;
        row[TransQT] = tones[channel].second;
        row[ForbidTrans] = channel % 2;
        row[Shift] = 0;
    }
    return demo;
}

} // namespace norvel
