#include "SolutionListView.h"

#include "SolutionListModel.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>

namespace {

// A list of rows of one size takes the size of its last row, which may be shorter than others
// (the last of 8 queens is an image of solution 1, many before it of solution 10 and more):
// here every row takes the size of the widest the model can hold.
class TSolutionRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize own = QStyledItemDelegate::sizeHint(option, index);
        const auto* rows = qobject_cast<const TSolutionListModel*>(index.model());
        if (!rows)
            return own;
        QStyleOptionViewItem widest = option;
        initStyleOption(&widest, index);
        // Every digit as wide as the font's widest, for fonts whose digits differ in width.
        QChar wideDigit = u'0';
        for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
            if (widest.fontMetrics.horizontalAdvance(QChar(digit)) > widest.fontMetrics.horizontalAdvance(wideDigit))
                wideDigit = QChar(digit);
        }
        widest.text = rows->WidestRow();
        for (QChar& character : widest.text) {
            if (character.isDigit())
                character = wideDigit;
        }
        const QWidget* widget = widest.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        return own.expandedTo(style->sizeFromContents(QStyle::CT_ItemViewItem, &widest, QSize(), widget));
    }
};

}  // namespace

TSolutionListView::TSolutionListView(QWidget* parent) : QListView(parent)
{
    setItemDelegate(new TSolutionRowDelegate(this));
}

void TSolutionListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    if (selectionModel() && !selectionModel()->hasSelection())
        selectionModel()->clearCurrentIndex();
}

void TSolutionListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus())
        QListView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}
