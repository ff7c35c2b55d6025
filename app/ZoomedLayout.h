#pragma once

#include "ApplicationZoom.h"
#include "TextZoom.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <utility>
#include <vector>

class QAction;
class QToolButton;
class QWidget;

// The text size's keys and the panels that grow with it: Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0
// anywhere in the window, also on the board's menu, step the zoom (TTextZoom); the panels'
// controls, placed at fixed places for the first text size, take their places, the panels their
// heights and their tool buttons their icons at the zoom's size (Scale), and the application its
// style and the font of its menus, tooltips and dialogs (TApplicationZoom).
class TZoomedLayout : public QObject {
    Q_OBJECT

public:
    // The keys act anywhere in `window`; `panels` (children of it) hold controls at fixed places.
    TZoomedLayout(QWidget& window, QList<QWidget*> panels);

    TTextZoom& Zoom() const { return *zoom; }
    // For the board's menu, a separator first.
    const QList<QAction*>& MenuActions() const { return menuActions; }
    // The panels' controls, heights and icons as they are now are those of the first text size.
    void KeepFirstPlaces();
    // Gives them their places, heights and icons, and the application its style and fonts, at the
    // zoom's size.
    void Scale();

private:
    TTextZoom* zoom;
    TApplicationZoom application;
    QList<QWidget*> panels;
    QList<QAction*> menuActions;
    struct PlacedControl {
        QPointer<QWidget> control;
        QRect place;
    };
    std::vector<PlacedControl> placedControls;
    std::vector<std::pair<QWidget*, int>> panelHeights;
    std::vector<std::pair<QPointer<QToolButton>, QSize>> iconSizes;
};
