#include "ui/grid/channel_grid_view.h"

#include "core/programming_texts.h"
#include "ui/grid/channel_table_model.h"

#include <QAccessible>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace norvel {
namespace {

// Frequencies need a little more room than tones and Yes/No.
constexpr int kNarrowestColumn = 78;
constexpr int kFrequencyColumn = 86;

// Selected cells keep their own colours, which tell in-use and out-of-band; the view draws the
// selection as an outline around the rows instead.
class KeepColoursDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_Selected;
    }
};

} // namespace

ChannelGridView::ChannelGridView(ChannelTableModel* channels, QWidget* parent)
    : QTableView(parent), channels_(channels) {
    setObjectName(QStringLiteral("txtChannel"));
    channels_->setParent(this);
    setModel(channels_);
    setItemDelegate(new KeepColoursDelegate(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the grid: it is a single stop
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizeAdjustPolicy(AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (int field = 0; field < kFieldCount; ++field)
        setColumnHidden(field, field >= int(kGridFields.size()));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setMinimumSectionSize(kNarrowestColumn);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(true); // the numbers of selected rows in bold
    fitToFont();
    selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    connect(channels_, &QAbstractItemModel::headerDataChanged, this, &ChannelGridView::fitToTitles);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ChannelGridView::selectedRowsChanged);
}

// A row as high as a one-line text box in the window's font.
void ChannelGridView::fitToFont() {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    fitToTitles();
}

// The columns share the width equally, so each gets as much as the widest title needs.
void ChannelGridView::fitToTitles() {
    const int columns = int(kGridFields.size());
    int widestTitle = 0;
    for (int column = 0; column < columns; ++column)
        widestTitle = std::max(widestTitle, horizontalHeader()->sectionSizeHint(column));
    const int cells = std::max(2 * kFrequencyColumn + (columns - 2) * kNarrowestColumn,
                               columns * widestTitle);
    setMinimumWidth(verticalHeader()->sizeHint().width() + cells + 2 * frameWidth());
}

// Qt tells screen readers the current cell only when it changes while the view has the focus,
// so a reader entering by Tab would hear the table but not the cell it lands on.
void ChannelGridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // After the table's own focus news, which a reader speaks first.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex current = currentIndex();
        if (!hasFocus() || !current.isValid() || !QAccessible::isActive())
            return;
        const int rowHeaders = verticalHeader()->isHidden() ? 0 : 1;
        const int columnHeaders = horizontalHeader()->isHidden() ? 0 : 1;
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild((current.row() + columnHeaders) * (model()->columnCount() + rowHeaders) +
                       current.column() + rowHeaders);
        QAccessible::updateAccessibility(&focus);
    });
}

void ChannelGridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToFont();
}

ChannelRows ChannelGridView::selectedRows() const {
    ChannelRows rows;
    for (const QModelIndex& row : selectionModel()->selectedRows())
        rows.push_back(row.row());
    return normalisedRows(rows);
}

void ChannelGridView::setSelectedRows(const ChannelRows& rows) {
    QItemSelection selection;
    for (int channel : normalisedRows(rows))
        selection.select(model()->index(channel, 0), model()->index(channel, kFieldCount - 1));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// The outline of a block of rows changes with each row that joins or leaves it.
void ChannelGridView::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    viewport()->update();
}

bool ChannelGridView::isRowSelected(int channel) const {
    return selectionModel()->isRowSelected(channel);
}

void ChannelGridView::setCurrentRow(int channel) {
    if (channel < 0 || channel >= kChannelCount)
        return;
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    selectionModel()->setCurrentIndex(model()->index(channel, column),
                                      QItemSelectionModel::NoUpdate);
}

void ChannelGridView::mousePressEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint().y());
    if (event->button() == Qt::LeftButton)
        pressedRow_ = row;
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::RightButton && row >= 0) {
        setFocus(Qt::MouseFocusReason);
        emit cellRightPressed(row, event->globalPosition().toPoint());
    }
}

// A quick second click selects as any click does.
void ChannelGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ChannelGridView::mouseMoveEvent(QMouseEvent* event) {
    if (pressedRow_ < 0 || !(event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    // A press on a row drags rows; it never extends the selection.
    const int target = dropTargetAt(event->position().toPoint().y());
    if (!dragging_ && (target == pressedRow_ || target == pressedRow_ + 1))
        return;
    dragging_ = true;
    dropTarget_ = target;
    viewport()->update();
}

void ChannelGridView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    const int pressed = std::exchange(pressedRow_, -1);
    if (std::exchange(dragging_, false)) {
        const int target = std::exchange(dropTarget_, -1);
        viewport()->update();
        emit rowsDropped(target);
        return;
    }
    QTableView::mouseReleaseEvent(event);
    const int row = rowAt(event->position().toPoint().y());
    // A row taken out of the selection does not go to the editor.
    if (row >= 0 && row == pressed && isRowSelected(row))
        emit cellClicked(row);
}

// Enter edits the channel of the current row, the menu key or Shift+F10 opens the grid's
// menu there. Up and Down pick the channel of the row they move to, Shift with them extends
// the selection, and Left and Right move between the columns of a row.
void ChannelGridView::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const int row = currentIndex().row();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier &&
        row >= 0) {
        setSelectedRows({row});
        emit cellClicked(row);
        emit editRequested(row);
        return;
    }
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        openMenuAtCurrentCell();
        return;
    }
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && modifiers == Qt::NoModifier) {
        const QModelIndex next = moveCursor(key == Qt::Key_Left ? MoveLeft : MoveRight, {});
        if (next.isValid())
            selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
        return;
    }
    QTableView::keyPressEvent(event);
    const int now = currentIndex().row();
    if (now != row && modifiers == Qt::NoModifier && isRowSelected(now))
        emit cellClicked(now);
}

void ChannelGridView::openMenuAtCurrentCell() {
    const int row = currentIndex().row();
    if (row < 0)
        return;
    if (!isRowSelected(row))
        setSelectedRows({row});
    emit cellRightPressed(row, viewport()->mapToGlobal(visualRect(currentIndex()).center()));
}

// The menu opens on the press of the right button or on the menu keys, never a second time.
void ChannelGridView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

int ChannelGridView::rowTop(int channel) const {
    return channel < kChannelCount
               ? rowViewportPosition(channel)
               : rowViewportPosition(kChannelCount - 1) + rowHeight(kChannelCount - 1);
}

int ChannelGridView::dropTargetAt(int y) const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // Above the middle pixel of a row: before it; from the middle on, after it.
        if (y < rowTop(channel) + (rowHeight(channel) - 1) / 2)
            return channel;
    }
    return kChannelCount;
}

void ChannelGridView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    paintSelectionAndDrop();
}

// An outline around each block of selected rows, and the line where a drop would go.
void ChannelGridView::paintSelectionAndDrop() {
    QPainter painter(viewport());
    const QColor highlight = palette().color(QPalette::Highlight);
    painter.setPen(QPen(highlight, 2));
    const ChannelRows rows = selectedRows();
    const int width = horizontalHeader()->length();
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        const int top = rowTop(rows[first]);
        const QRect block(0, top, width, rowTop(rows[last] + 1) - top);
        painter.drawRect(block.adjusted(1, 1, -1, -1));
        first = last + 1;
    }
    if (dragging_ && dropTarget_ >= 0)
        painter.fillRect(QRect(0, rowTop(dropTarget_) - 1, width, 3), highlight);
}

} // namespace norvel
