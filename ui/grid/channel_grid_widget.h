#pragma once

#include "core/channel_moves.h"
#include "core/channel_table.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

namespace norvel {

class GridOverlay;

// Index of the cell of table field `field` of channel `channel`, as the control array
// txtChannel numbers its cells.
constexpr int cellIndex(int field, int channel) {
    return 1000 * (field + 1) + channel;
}

// The channel information grid: one read-only text cell per channel and table field, the
// column headings above and the channel numbers beside the rows. Rows are selected with
// the mouse (Shift and Ctrl extend) and Shift+arrows, and dragged to move them.
class ChannelGridWidget : public QWidget {
    Q_OBJECT

  public:
    explicit ChannelGridWidget(QWidget* parent = nullptr);

    QLineEdit* cell(int field, int channel) const { return cells_.at(field).at(channel); }
    void setCellText(int field, int channel, const QString& text);
    void setCellTextColour(int field, int channel, const QColor& colour);
    void setRowBackground(int channel, const QColor& colour);

    // Names each visible cell for a screen reader by `pattern` ("Channel %1, %2"): the channel
    // and the heading of its column.
    void nameCells(const QString& pattern);
    // Describes a cell's value as a warning ("Out of band"), or as nothing.
    void setCellWarning(int field, int channel, const QString& warning);
    // The one cell that Tab stops at: the grid is a single stop, walked with the arrow keys.
    void setCurrentRow(int channel);

    const ChannelRows& selectedRows() const { return selected_; }
    void setSelectedRows(const ChannelRows& rows);
    void selectAll();

  signals:
    void cellClicked(int channel);
    void cellRightPressed(QLineEdit* cell, int channel, const QPoint& globalPos);
    // Enter on a cell: the user wants to edit that channel.
    void editRequested(int channel);
    void selectionChanged();
    // The selected rows were dragged and dropped before row `target` (16: after the last).
    void rowsDropped(int target);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void addHeadings();
    void addRows();
    bool mousePressed(QLineEdit* cell, int channel, const QMouseEvent* mouse);
    void mouseMoved(const QMouseEvent* mouse);
    void mouseReleased(QLineEdit* cell, int channel, const QMouseEvent* mouse);
    bool keyPressed(int channel, int field, const QKeyEvent* key);
    bool arrowPressed(int channel, int field, const QKeyEvent* key);
    void makeTabStop(int field, int channel);
    int dropTargetAt(const QPoint& globalPos) const;
    void selectRange(int from, int to);
    void showSelection();

    std::array<std::array<QLineEdit*, kChannelCount>, kFieldCount> cells_{};
    std::array<QLabel*, kChannelCount> rowLabels_{};
    GridOverlay* overlay_ = nullptr;
    ChannelRows selected_;
    int anchor_ = 0;
    int tabField_ = 0; // the cell Tab stops at
    int tabChannel_ = 0;
    int pressedRow_ = -1; // the row a left button press began on
    int dropTarget_ = -1; // while dragging: the row the selection would go before
    bool dragging_ = false;
};

} // namespace norvel
