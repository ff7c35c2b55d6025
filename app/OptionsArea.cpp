#include "OptionsArea.h"

#include <QScrollBar>

#include <algorithm>

TOptionsArea::TOptionsArea(QWidget* parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to its controls, which it scrolls into sight, not to the area itself.
    setFocusPolicy(Qt::NoFocus);
}

QSize TOptionsArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const QSize controls = widget() ? widget()->minimumSizeHint() : QSize();
    return controls + QSize(frame, frame);
}

QSize TOptionsArea::minimumSizeHint() const
{
    // Room for a line of options and the scroll bar's arrows beside them.
    const QSize whole = sizeHint();
    const int scrollBar = verticalScrollBar()->sizeHint().width();
    return {whole.width() + scrollBar, std::min(whole.height(), 2 * scrollBar + fontMetrics().height())};
}
