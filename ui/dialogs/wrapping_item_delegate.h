#pragma once

#include <QStyledItemDelegate>

class QTreeWidget;

namespace norvel {

// Items of a list whose last column wraps its text in the column's width: a tree view asks
// for a row's height without giving the width, so a wrapped text would otherwise stay one
// line and be cut. The other columns keep their texts on one line, sized to their contents.
class WrappingItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Long texts of the last column of `list` wrap instead of being cut, the rows laid out again
// whenever a column changes width.
void wrapLongTexts(QTreeWidget* list);

} // namespace norvel
