#pragma once

#include <QFont>

#include <utility>
#include <vector>

// The text size where the window's own fonts and places do not reach: the style of every control
// (the check boxes' and radio buttons' indicators, the slider's groove and handle, the spin box's
// arrows, icons) and the font of what opens in a window of its own (menus, tooltips,
// message boxes, the About box, the handbook, the file dialogs), both at the zoom's factor times
// their first size. At 1 the application draws and writes as its own style does, but for the bar
// beside a docked pane, which is wide enough to take and shows a grip.
class TApplicationZoom {
public:
    // The application's fonts as they are now are those of the first text size.
    TApplicationZoom();
    // Gives the application its first fonts and the style its first sizes.
    ~TApplicationZoom();
    TApplicationZoom(const TApplicationZoom&) = delete;
    TApplicationZoom& operator=(const TApplicationZoom&) = delete;

    void Scale(qreal factor);

private:
    QFont firstFont;
    // The fonts the desktop gives classes of its own (menus, tooltips, message boxes), which
    // QApplication::setFont forgets.
    std::vector<std::pair<const char*, QFont>> firstClassFonts;
    qreal factor = 1;
};
