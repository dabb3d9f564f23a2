#include "ui/grid/channel_table_model.h"

#include "core/programming_texts.h"
#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/widget_helpers.h"
#include "ui/kit/window_settings.h"

#include <QColor>
#include <array>

namespace norvel {
namespace {

struct ColumnTitle {
    TextId caption;
    TextId toolTip;
};

// In table field order.
constexpr std::array<ColumnTitle, kFieldCount> kColumnTitles = {{
    {TextId::gstrLblReceFreDis, TextId::gstrTipReceFreDis},
    {TextId::gstrLblTransFreDis, TextId::gstrTipTransFreDis},
    {TextId::gstrLblQTDQTDecodeDis, TextId::gstrTipQTDQTDecodeDis},
    {TextId::gstrLblQTDQTEncodeDis, TextId::gstrTipQTDQTEncodeDis},
    {TextId::gstrLblForbidDis, TextId::gstrTipForbidDis},
    {TextId::gstrLblShiftDis, TextId::gstrTipShiftDis},
    {TextId::gstrLblTransPowerDis, TextId::gstrTipTransPowerDis},
    {TextId::gstrLblScanDis, TextId::gstrTipScanDis},
}};

bool isFrequencyField(int field) {
    return field == ReceFre || field == TransFre;
}

} // namespace

ChannelTableModel::ChannelTableModel(const ProgrammingDocument& document,
                                     const WindowSettings& settings, const Messenger& texts,
                                     QObject* parent)
    : QAbstractTableModel(parent), document_(document), settings_(settings), texts_(texts) {
    connect(&document_, &ProgrammingDocument::programmingChanged, this,
            &ChannelTableModel::showChannels);
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kChannelCount;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFieldCount;
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Frequencies are looked at only for a channel in use: an emptied channel keeps no colour.
bool ChannelTableModel::isMarkedOutOfBand(int channel, int field) const {
    if (!isFrequencyField(field) || !settings_.warningColourMode())
        return false;
    const Programming& programming = document_.programming();
    const ChannelRow& row = programming.channels[channel];
    return isChannelInUse(row) &&
           settings_.storedFrequencyOutOfBand(programming.model, row[static_cast<Field>(field)]);
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int channel = index.row();
    const int field = index.column();
    const ChannelRow& row = document_.programming().channels[channel];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(channelFieldText(
            row, static_cast<Field>(field), settings_.catalogue.qtdqt, texts_.textLanguage()));
    case Qt::BackgroundRole:
        return colourFromBgr(isChannelInUse(row) ? settings_.colours.textText
                                                 : settings_.colours.text);
    case Qt::ForegroundRole:
        return colourFromBgr(settings_.frequencyTextColour(isMarkedOutOfBand(channel, field)));
    case Qt::AccessibleTextRole:
        return accessibleText(index);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // The warning colour is said too, for those who do not see it.
        return isMarkedOutOfBand(channel, field) ? texts_.text(TextId::gstrAccOutOfBand)
                                                 : QVariant();
    default:
        return {};
    }
}

// Screen readers read a whole row when the cursor moves to another, without its header: the
// first column names the channel besides its value.
QVariant ChannelTableModel::accessibleText(const QModelIndex& index) const {
    const QString value = data(index, Qt::DisplayRole).toString();
    if (index.column() != ReceFre)
        return value;
    const QString channel = texts_.text(TextId::gstrAccGridChannel).arg(index.row() + 1);
    return value.isEmpty() ? channel : texts_.text(TextId::gstrAccGridValue).arg(channel, value);
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= kChannelCount)
            return {};
        if (role == Qt::DisplayRole)
            return QString::number(section + 1);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (section < 0 || section >= kFieldCount)
        return {};
    if (role == Qt::DisplayRole)
        return texts_.text(kColumnTitles[section].caption);
    if (role == Qt::ToolTipRole)
        return texts_.text(kColumnTitles[section].toolTip);
    return {};
}

void ChannelTableModel::showChannels() {
    emit dataChanged(index(0, 0), index(kChannelCount - 1, kFieldCount - 1));
    emit headerDataChanged(Qt::Horizontal, 0, kFieldCount - 1);
}

} // namespace norvel
