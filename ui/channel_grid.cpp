#include "ui/channel_grid.h"

#include "core/number_text.h"
#include "ui/channel_grid_widget.h"
#include "ui/messenger.h"
#include "ui/widget_helpers.h"
#include "ui/window_settings.h"

namespace norvel {
namespace {

QString cellText(const ChannelRow& row, int field, const WindowSettings& settings,
                 const Messenger& texts) {
    const double value = row[field];
    switch (field) {
    case ReceFre:
    case TransFre:
        return value == kNotSet ? QString() : QString::fromStdString(formatFrequency(value));
    case ReceQT:
    case TransQT:
        if (value == 0)
            return texts.text(TextId::gstrNone);
        if (value >= 1 && value <= kQtDqtLast && value == static_cast<int>(value))
            return QString::fromStdString(
                settings.catalogue.qtdqt.shows[static_cast<std::size_t>(value)]);
        return {};
    case ForbidTrans:
    case Shift:
        if (value == 0 || value == 1)
            return texts.text(value == 1 ? TextId::gstrYes : TextId::gstrNo);
        return {};
    default:
        return {};
    }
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
            grid.setCellText(field, channel,
                             inUse ? cellText(row, field, settings, texts) : QString());
        for (Field field : {ReceFre, TransFre}) {
            const double frequency = inUse ? row[field] : kNotSet;
            grid.setCellTextColour(
                field, channel,
                colourFromBgr(settings.storedFrequencyColour(programming.model, frequency)));
        }
    }
}

} // namespace norvel
