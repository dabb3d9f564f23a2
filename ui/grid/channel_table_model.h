#pragma once

#include <QAbstractTableModel>

namespace norvel {

class Messenger;
class ProgrammingDocument;
struct WindowSettings;

// The channel table of the programming document as the grid shows it: row c is channel c,
// column f is table field f. The display role holds a cell's text, the background role the
// empty-cell or committed background, the foreground role the normal or warning text colour,
// and an out-of-band frequency is described in words (tool tip, accessible description) for
// those who do not see the colour. The headers are the channel numbers and the column titles.
class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    ChannelTableModel(const ProgrammingDocument& document, const WindowSettings& settings,
                      const Messenger& texts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Everything shown anew: the channels, the colours and band of the settings in force,
    // and the texts of the language in force.
    void showChannels();

  private:
    QVariant accessibleText(const QModelIndex& index) const;
    bool isMarkedOutOfBand(int channel, int field) const;

    const ProgrammingDocument& document_;
    const WindowSettings& settings_;
    const Messenger& texts_;
};

} // namespace norvel
