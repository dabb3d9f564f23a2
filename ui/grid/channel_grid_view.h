#pragma once

#include "core/channel_moves.h"

#include <QTableView>

namespace norvel {

class ChannelTableModel;

// The channel information grid: a read-only table of the channels, one Tab stop walked with
// the arrow keys. Whole rows are selected with the mouse (Shift and Ctrl extend) and
// Shift+Up/Down, and dragged to move them; a click or a move to another row picks its
// channel for the editor.
class ChannelGridView : public QTableView {
    Q_OBJECT

  public:
    explicit ChannelGridView(ChannelTableModel* channels, QWidget* parent = nullptr);

    ChannelTableModel& channels() const { return *channels_; }
    ChannelRows selectedRows() const;
    void setSelectedRows(const ChannelRows& rows);
    // Where Tab enters the grid: the row of the channel being edited, in the column last used.
    void setCurrentRow(int channel);
    // Typing does not jump between rows: the cells are read-only, and the keys edit nothing.
    void keyboardSearch(const QString&) override {}

  signals:
    void cellClicked(int channel);
    // The right button pressed on a row, or the menu key: the grid's menu is wanted there.
    void cellRightPressed(int channel, const QPoint& globalPos);
    // Enter on a row: the user wants to edit that channel.
    void editRequested(int channel);
    void selectedRowsChanged();
    // The selected rows were dragged and dropped before row `target` (16: after the last).
    void rowsDropped(int target);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

  private:
    void fitToFont();
    void fitToTitles();
    bool isRowSelected(int channel) const;
    void openMenuAtCurrentCell();
    int dropTargetAt(int y) const;
    int rowTop(int channel) const;
    void paintSelectionAndDrop();

    ChannelTableModel* channels_;
    int pressedRow_ = -1; // the row a left button press began on
    int dropTarget_ = -1; // while dragging: the row the selection would go before
    bool dragging_ = false;
};

} // namespace norvel
