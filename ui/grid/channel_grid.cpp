#include "ui/grid/channel_grid.h"

#include "core/programming_texts.h"
#include "ui/grid/channel_grid_widget.h"
#include "ui/kit/messenger.h"
#include "ui/kit/widget_helpers.h"
#include "ui/kit/window_settings.h"

namespace norvel {
namespace {

QString cellText(const ChannelRow& row, int field, const WindowSettings& settings,
                 const Messenger& texts) {
    return QString::fromStdString(channelFieldText(row, static_cast<Field>(field),
                                                   settings.catalogue.qtdqt, texts.textLanguage()));
}

} // namespace

void showChannels(ChannelGridWidget& grid, const Programming& programming,
                  const WindowSettings& settings, const Messenger& texts) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const ChannelRow& row = programming.channels[channel];
        const bool inUse = isChannelInUse(row);
        grid.setRowBackground(
            channel, colourFromBgr(inUse ? settings.colours.textText : settings.colours.text));
        for (int field = 0; field < kFieldCount; ++field)
            grid.setCellText(field, channel, cellText(row, field, settings, texts));
        for (Field field : {ReceFre, TransFre}) {
            const double frequency = inUse ? row[field] : kNotSet;
            const bool marked = settings.warningColourMode() &&
                                settings.storedFrequencyOutOfBand(programming.model, frequency);
            grid.setCellTextColour(field, channel,
                                   colourFromBgr(settings.frequencyTextColour(marked)));
            // The warning colour is said too, for those who do not see it.
            grid.setCellWarning(field, channel,
                                marked ? texts.text(TextId::gstrAccOutOfBand) : QString());
        }
    }
}

} // namespace norvel
