#include "SolutionListView.h"

#include <QItemSelectionModel>

void TSolutionListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    if (selectionModel() && !selectionModel()->hasSelection())
        selectionModel()->clearCurrentIndex();
}
