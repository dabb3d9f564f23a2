#include "ui/dialogs/wrapping_item_delegate.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace norvel {

QSize WrappingItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const auto* view = qobject_cast<const QTreeView*>(option.widget);
    if (!view || index.column() != view->header()->count() - 1)
        return QStyledItemDelegate::sizeHint(option, index);
    // The style wraps only within a valid rectangle: any height will do, the width counts.
    constexpr int kAnyHeight = 1000;
    QStyleOptionViewItem inColumn = option;
    inColumn.rect.setSize(QSize(view->columnWidth(index.column()), kAnyHeight));
    return QStyledItemDelegate::sizeHint(inColumn, index);
}

void wrapLongTexts(QTreeWidget* list) {
    list->setItemDelegate(new WrappingItemDelegate(list));
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    QObject::connect(list->header(), &QHeaderView::sectionResized, list,
                     [list] { list->doItemsLayout(); });
}

} // namespace norvel
