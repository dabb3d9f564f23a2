#include "ui/grid/channel_grid_widget.h"

#include "core/programming_texts.h"
#include "ui/kit/widget_helpers.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <numeric>

namespace norvel {
namespace {

constexpr char kChannelProperty[] = "gridChannel";
constexpr char kFieldProperty[] = "gridField";
// The grid shows the first fields of a channel, in their own order.
constexpr int kVisibleFields = int(kGridFields.size());
static_assert(kGridFields.back() == kVisibleFields - 1);

struct Heading {
    const char* name;
    int field; // -1: a group heading that is never shown
};

constexpr std::array<Heading, 10> kHeadings = {{
    {"lblReceFreDis", ReceFre},
    {"lblTransFreDis", TransFre},
    {"lblQTDQTDecodeDis", ReceQT},
    {"lblQTDQTEncodeDis", TransQT},
    {"lblForbidDis", ForbidTrans},
    {"lblShiftDis", Shift},
    {"lblTransPowerDis", 6},
    {"lblScanDis", 7},
    {"lblFreDis", -1},
    {"lblQTDQTDis", -1},
}};

// Frequencies need a little more room than tones and Yes/No.
int minimumCellWidth(int field) {
    return field <= TransFre ? 86 : 78;
}

// The edit commands of the window act on the selected rows: a cell must not take their
// keys for its own text.
bool isRowCommandKey(const QKeyEvent* key) {
    for (auto command :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Delete, QKeySequence::Undo, QKeySequence::Redo})
        if (key->matches(command))
            return true;
    return false;
}

} // namespace

// Drawn over the cells, so that the selection and the place of a drop show without
// touching the cells' own colours.
class GridOverlay : public QWidget {
  public:
    explicit GridOverlay(ChannelGridWidget& grid) : QWidget(&grid), grid_(grid) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setDropLine(int y) {
        dropLine_ = y;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor highlight = palette().color(QPalette::Highlight);
        painter.setPen(QPen(highlight, 2));
        for (const QRect& block : selectedBlocks())
            painter.drawRect(block.adjusted(1, 1, -1, -1));
        if (dropLine_ >= 0)
            painter.fillRect(QRect(0, dropLine_ - 1, width(), 3), highlight);
    }

  private:
    std::vector<QRect> selectedBlocks() const {
        std::vector<QRect> blocks;
        const ChannelRows& rows = grid_.selectedRows();
        for (std::size_t first = 0; first < rows.size();) {
            std::size_t last = first;
            while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
                ++last;
            blocks.push_back(grid_.cell(0, rows[first])
                                 ->geometry()
                                 .united(grid_.cell(kVisibleFields - 1, rows[last])->geometry()));
            first = last + 1;
        }
        return blocks;
    }

    ChannelGridWidget& grid_;
    int dropLine_ = -1;
};

ChannelGridWidget::ChannelGridWidget(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    addHeadings();
    addRows();
    for (int column = 1; column <= kVisibleFields; ++column)
        grid->setColumnStretch(column, 1);
    overlay_ = new GridOverlay(*this);
}

void ChannelGridWidget::addHeadings() {
    auto* grid = static_cast<QGridLayout*>(layout());
    for (const Heading& heading : kHeadings) {
        auto* label = new QLabel(this);
        label->setObjectName(heading.name);
        label->setAlignment(Qt::AlignCenter);
        if (heading.field >= 0 && heading.field < kVisibleFields)
            grid->addWidget(label, 0, heading.field + 1);
        else
            label->hide();
    }
}

void ChannelGridWidget::addRows() {
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int channel = 0; channel < kChannelCount; ++channel) {
        auto* rowLabel = new QLabel(QString::number(channel + 1), this);
        rowLabel->setObjectName(QStringLiteral("lblChannel(%1)").arg(channel));
        rowLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rowLabel->setContentsMargins(0, 0, 6, 0);
        rowLabels_[channel] = rowLabel;
        grid->addWidget(rowLabel, channel + 1, 0);
        for (int field = 0; field < kFieldCount; ++field) {
            auto* cell = new QLineEdit(this);
            cell->setObjectName(QStringLiteral("txtChannel(%1)").arg(cellIndex(field, channel)));
            cell->setReadOnly(true);
            cell->setAlignment(Qt::AlignCenter);
            cell->setContextMenuPolicy(Qt::NoContextMenu);
            cell->setProperty(kChannelProperty, channel);
            cell->setProperty(kFieldProperty, field);
            cell->setMinimumWidth(minimumCellWidth(field));
            cell->setFocusPolicy(Qt::ClickFocus);
            cell->installEventFilter(this);
            cells_[field][channel] = cell;
            if (field < kVisibleFields)
                grid->addWidget(cell, channel + 1, field + 1);
            else
                cell->hide();
        }
    }
    makeTabStop(0, 0);
}

void ChannelGridWidget::nameCells(const QString& pattern) {
    for (const Heading& heading : kHeadings) {
        if (heading.field < 0 || heading.field >= kVisibleFields)
            continue;
        const QString column = findChild<QLabel*>(QString::fromLatin1(heading.name))->text();
        for (int channel = 0; channel < kChannelCount; ++channel)
            cell(heading.field, channel)->setAccessibleName(pattern.arg(channel + 1).arg(column));
    }
}

void ChannelGridWidget::setCellWarning(int field, int channel, const QString& warning) {
    cell(field, channel)->setAccessibleDescription(warning);
}

void ChannelGridWidget::setCurrentRow(int channel) {
    if (channel >= 0 && channel < kChannelCount)
        makeTabStop(tabField_, channel);
}

void ChannelGridWidget::makeTabStop(int field, int channel) {
    cell(tabField_, tabChannel_)->setFocusPolicy(Qt::ClickFocus);
    tabField_ = field;
    tabChannel_ = channel;
    cell(field, channel)->setFocusPolicy(Qt::StrongFocus);
}

void ChannelGridWidget::setCellText(int field, int channel, const QString& text) {
    QLineEdit* target = cell(field, channel);
    if (target->text() == text)
        return;
    target->setText(text);
    target->setCursorPosition(0);
}

void ChannelGridWidget::setCellTextColour(int field, int channel, const QColor& colour) {
    setPaletteColour(cell(field, channel), QPalette::Text, colour);
}

void ChannelGridWidget::setRowBackground(int channel, const QColor& colour) {
    for (int field = 0; field < kFieldCount; ++field)
        setPaletteColour(cell(field, channel), QPalette::Base, colour);
}

void ChannelGridWidget::setSelectedRows(const ChannelRows& rows) {
    const ChannelRows selected = normalisedRows(rows);
    if (selected == selected_)
        return;
    selected_ = selected;
    if (!selected_.empty() && !std::binary_search(selected_.begin(), selected_.end(), anchor_))
        anchor_ = selected_.front();
    showSelection();
    emit selectionChanged();
}

void ChannelGridWidget::selectAll() {
    ChannelRows all(kChannelCount);
    std::iota(all.begin(), all.end(), 0);
    setSelectedRows(all);
}

void ChannelGridWidget::selectRange(int from, int to) {
    ChannelRows rows;
    for (int channel = std::min(from, to); channel <= std::max(from, to); ++channel)
        rows.push_back(channel);
    setSelectedRows(rows);
}

void ChannelGridWidget::showSelection() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const bool selected = std::binary_search(selected_.begin(), selected_.end(), channel);
        QFont font = rowLabels_[channel]->font();
        font.setBold(selected);
        rowLabels_[channel]->setFont(font);
        rowLabels_[channel]->setForegroundRole(selected ? QPalette::Highlight
                                                        : QPalette::WindowText);
    }
    overlay_->update();
}

void ChannelGridWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    overlay_->setGeometry(rect());
    overlay_->raise();
}

bool ChannelGridWidget::eventFilter(QObject* watched, QEvent* event) {
    const QVariant channel = watched->property(kChannelProperty);
    if (!channel.isValid())
        return false;
    auto* cellWidget = static_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // a quick second click selects as any click does
        return mousePressed(cellWidget, channel.toInt(), static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        mouseMoved(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        mouseReleased(cellWidget, channel.toInt(), static_cast<QMouseEvent*>(event));
        break;
    case QEvent::ShortcutOverride:
        if (isRowCommandKey(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        return keyPressed(channel.toInt(), watched->property(kFieldProperty).toInt(),
                          static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        makeTabStop(watched->property(kFieldProperty).toInt(), channel.toInt());
        break;
    default:
        break;
    }
    return false;
}

bool ChannelGridWidget::mousePressed(QLineEdit* cell, int channel, const QMouseEvent* mouse) {
    if (mouse->button() == Qt::RightButton) {
        if (!std::binary_search(selected_.begin(), selected_.end(), channel)) {
            anchor_ = channel;
            setSelectedRows({channel});
        }
        emit cellRightPressed(cell, channel, mouse->globalPosition().toPoint());
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    pressedRow_ = channel;
    const bool selected = std::binary_search(selected_.begin(), selected_.end(), channel);
    if (mouse->modifiers() & Qt::ControlModifier) {
        ChannelRows rows = selected_;
        if (selected)
            std::erase(rows, channel);
        else
            rows.push_back(channel);
        anchor_ = channel;
        setSelectedRows(rows);
    } else if (mouse->modifiers() & Qt::ShiftModifier) {
        selectRange(anchor_, channel);
    } else if (!selected) {
        anchor_ = channel;
        setSelectedRows({channel});
    }
    return false;
}

void ChannelGridWidget::mouseMoved(const QMouseEvent* mouse) {
    if (pressedRow_ < 0 || !(mouse->buttons() & Qt::LeftButton))
        return;
    const int target = dropTargetAt(mouse->globalPosition().toPoint());
    const bool overPressedRow = target == pressedRow_ || target == pressedRow_ + 1;
    if (!dragging_ && overPressedRow)
        return;
    dragging_ = true;
    dropTarget_ = target;
    const QRect row = target < kChannelCount ? cell(0, target)->geometry()
                                             : cell(0, kChannelCount - 1)->geometry();
    overlay_->setDropLine(target < kChannelCount ? row.top() : row.bottom() + 1);
}

void ChannelGridWidget::mouseReleased(QLineEdit* cell, int channel, const QMouseEvent* mouse) {
    if (mouse->button() != Qt::LeftButton)
        return;
    const bool dropped = dragging_;
    const int target = dropTarget_;
    pressedRow_ = -1;
    dragging_ = false;
    dropTarget_ = -1;
    overlay_->setDropLine(-1);
    if (dropped) {
        cell->deselect();
        emit rowsDropped(target);
        return;
    }
    if (!cell->rect().contains(mouse->position().toPoint()))
        return;
    if (mouse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Extending the selection is about rows, not the text of the cell.
        cell->deselect();
    } else {
        anchor_ = channel;
        setSelectedRows({channel});
    }
    // A row taken out of the selection does not go to the editor.
    if (std::binary_search(selected_.begin(), selected_.end(), channel))
        emit cellClicked(channel);
}

// Enter edits the channel of the cell, the menu key or Shift+F10 opens the grid's menu there,
// and the arrow keys move between cells.
bool ChannelGridWidget::keyPressed(int channel, int field, const QKeyEvent* key) {
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        anchor_ = channel;
        setSelectedRows({channel});
        emit cellClicked(channel);
        emit editRequested(channel);
        return true;
    }
    if (key->key() == Qt::Key_Menu ||
        (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        QLineEdit* target = cell(field, channel);
        if (!std::binary_search(selected_.begin(), selected_.end(), channel)) {
            anchor_ = channel;
            setSelectedRows({channel});
        }
        emit cellRightPressed(target, channel, target->mapToGlobal(target->rect().center()));
        return true;
    }
    return arrowPressed(channel, field, key);
}

// Up and Down move between rows as a click does; with Shift they extend the selection. Left
// and Right move between the columns of a row.
bool ChannelGridWidget::arrowPressed(int channel, int field, const QKeyEvent* key) {
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier &&
        (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
        const int next = field + (key->key() == Qt::Key_Left ? -1 : 1);
        if (next >= 0 && next < kVisibleFields)
            cell(next, channel)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const int step = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1 : 0;
    if (step == 0 || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return false;
    const int next = channel + step;
    if (next < 0 || next >= kChannelCount)
        return true;
    cell(field, next)->setFocus(Qt::OtherFocusReason);
    if (modifiers == Qt::ShiftModifier) {
        selectRange(anchor_, next);
        return true;
    }
    anchor_ = next;
    setSelectedRows({next});
    emit cellClicked(next);
    return true;
}

int ChannelGridWidget::dropTargetAt(const QPoint& globalPos) const {
    const int y = mapFromGlobal(globalPos).y();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (y < cell(0, channel)->geometry().center().y())
            return channel;
    }
    return kChannelCount;
}

} // namespace norvel
