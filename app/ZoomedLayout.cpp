/*
 * Steps a text zoom from three window-wide actions and lays panels out again at its factor.
 * KeepFirstPlaces records the unscaled geometry and must run once, before the first Scale; a
 * second call would append every entry again. Scale reads the current factor and works from those
 * records alone.
 */
#include "ZoomedLayout.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

namespace {

QRect Scaled(const QRect& place, qreal factor)
{
    // Each number is rounded by itself: at factor 1.25, x 10 and width 50 become 13 and 63.
    return {qRound(place.x() * factor), qRound(place.y() * factor), qRound(place.width() * factor),
            qRound(place.height() * factor)};
}

}  // namespace

TZoomedLayout::TZoomedLayout(QWidget& window, QList<QWidget*> panels)
    : QObject(&window), zoom(new TTextZoom(this)), panels(std::move(panels))
{
    const struct {
        const char* name;
        const char* text;
        QList<QKeySequence> keys;
        void (TTextZoom::*step)();
    } actions[] = {
            {"actZoomIn", QT_TR_NOOP("Larger Text"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &TTextZoom::ZoomIn},
            {"actZoomOut", QT_TR_NOOP("Smaller Text"), {QKeySequence::ZoomOut}, &TTextZoom::ZoomOut},
            {"actZoomReset", QT_TR_NOOP("Normal Text Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, &TTextZoom::Reset},
    };
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    menuActions << separator;
    for (const auto& entry : actions) {
        auto* action = new QAction(tr(entry.text), this);
        menuActions << action;
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcuts(entry.keys);
        connect(action, &QAction::triggered, zoom, entry.step);
        // A shortcut works only through a widget that holds its action; the separator needs none.
        window.addAction(action);
    }
}

void TZoomedLayout::KeepFirstPlaces()
{
    for (QWidget* panel : panels) {
        panelHeights.emplace_back(panel, panel->minimumHeight());
        // Direct children only: deeper widgets are placed relative to these, though tool buttons
        // are sought at every depth.
        for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            placedControls.push_back({control, control->geometry()});
        for (QToolButton* button : panel->findChildren<QToolButton*>())
            iconSizes.emplace_back(button, button->iconSize());
    }
}

void TZoomedLayout::Scale()
{
    const qreal factor = zoom->Factor();
    application.Scale(factor);
    // Scaled from the first places, not the present ones, so rounding never accumulates over
    // repeated zooming.
    for (const PlacedControl& placed : placedControls) {
        // Null once the control has been deleted.
        if (placed.control)
            placed.control->setGeometry(Scaled(placed.place, factor));
    }
    for (const auto& [panel, height] : panelHeights) {
        panel->setMinimumWidth(0);
        panel->setFixedHeight(qRound(height * factor));
    }
    for (const auto& [button, size] : iconSizes) {
        if (button)
            button->setIconSize(size * factor);
    }
}
