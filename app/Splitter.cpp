/*
 * Keeps one number, the left pane's width before the bar was sent away, and lets its sign choose
 * what the next click does: negative hides, otherwise restores. A click on the handle's button
 * runs the toggle in the splitter, which resizes the panes and then passes the arrow's direction
 * back to the handle. A drag resets the number through splitterMoved.
 */
#include "Splitter.h"

#include <QMouseEvent>

#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

namespace {
constexpr int hotSpotHeight = 48;
}

TSplitter::TSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent)
{
    setHandleWidth(7);
    setOpaqueResize(true);
    setChildrenCollapsible(false);
    // setSizes does not emit splitterMoved, so the position saved by a click survives the click's
    // own move.
    connect(this, &QSplitter::splitterMoved, this, &TSplitter::ForgetRestorePosition);
}

QSplitterHandle* TSplitter::createHandle()
{
    return new TSplitterHandle(this);
}

void TSplitter::HotSpotClicked()
{
    if (count() != 2)
        return;
    const QList<int> current = sizes();
    const int total = current[0] + current[1];
    if (restorePosition < 0) {
        restorePosition = current[0];
        setSizes({total, 0});
    } else {
        // The splitter may have narrowed since: 500 remembered with a total of 400 gives 400 and
        // 0, not a negative right size.
        const int left = std::min(restorePosition, total);
        restorePosition = -1;
        setSizes({left, total - left});
    }
    ShowHotSpotDirection();
}

void TSplitter::ForgetRestorePosition()
{
    restorePosition = -1;
    ShowHotSpotDirection();
}

void TSplitter::ShowHotSpotDirection()
{
    // Handle 1 lies between the panes; there is none until a second pane is added.
    if (auto* bar = qobject_cast<TSplitterHandle*>(handle(1)))
        bar->SetHotSpotDirection(restorePosition < 0 ? Qt::RightArrow : Qt::LeftArrow);
}

TSplitterHandle::TSplitterHandle(TSplitter* parent)
    : QSplitterHandle(Qt::Horizontal, parent), hotSpot(new QToolButton(this))
{
    hotSpot->setObjectName(QStringLiteral("hotSpot"));
    hotSpot->setFocusPolicy(Qt::NoFocus);
    hotSpot->setCursor(Qt::PointingHandCursor);
    hotSpot->setToolTip(tr("Show or hide the board"));
    hotSpot->setAccessibleName(hotSpot->toolTip());
    hotSpot->setArrowType(Qt::RightArrow);
    hotSpot->setAutoRaise(false);
    connect(hotSpot, &QToolButton::clicked, parent, &TSplitter::HotSpotClicked);
}

void TSplitterHandle::SetHotSpotDirection(Qt::ArrowType direction)
{
    hotSpot->setArrowType(direction);
}

void TSplitterHandle::resizeEvent(QResizeEvent* event)
{
    QSplitterHandle::resizeEvent(event);
    // A bar 300 high puts the button at 126, 48 high; one of 30 is filled whole.
    const int height = std::min(hotSpotHeight, this->height());
    hotSpot->setGeometry(0, (this->height() - height) / 2, width(), height);
}

void TSplitterHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.fillRect(rect(), palette().button());
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}

void TSplitterHandle::mouseReleaseEvent(QMouseEvent* event)
{
    QSplitterHandle::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit static_cast<TSplitter*>(splitter())->DragEnded();
}
