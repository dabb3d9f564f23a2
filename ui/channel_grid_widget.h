#pragma once

#include "core/channel_table.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

namespace norvel {

// Index of the cell of table field `field` of channel `channel`, as the control array
// txtChannel numbers its cells.
constexpr int cellIndex(int field, int channel) {
    return 1000 * (field + 1) + channel;
}

// The channel information grid: one read-only text cell per channel and table field, the
// column headings above and the channel numbers beside the rows.
class ChannelGridWidget : public QWidget {
    Q_OBJECT

  public:
    explicit ChannelGridWidget(QWidget* parent = nullptr);

    QLineEdit* cell(int field, int channel) const { return cells_.at(field).at(channel); }
    QString cellText(int field, int channel) const;
    void setCellText(int field, int channel, const QString& text);
    void setCellBackground(int field, int channel, const QColor& colour);
    void setCellTextColour(int field, int channel, const QColor& colour);
    void setRowBackground(int channel, const QColor& colour);

  signals:
    void cellClicked(int channel);
    void cellRightPressed(QLineEdit* cell, int channel, const QPoint& globalPos);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void addHeadings();
    void addRows();

    std::array<std::array<QLineEdit*, kChannelCount>, kFieldCount> cells_{};
};

} // namespace norvel
