#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;
class TBoardArea;
class TLastFolder;
class TPanelStatusBar;
class TSearchRun;

// The board as a picture, for slides and handouts: Ctrl+Shift+C copies it to the clipboard as
// drawn, Ctrl+Shift+S writes it to a PNG or SVG file the user names, at the size shown or a width
// chosen, in the folder a file was last saved to; the status bar says what was done.
class TBoardPictureActions : public QObject {
    Q_OBJECT

public:
    // The keys act anywhere in `window`; the views, `run` and `folder` outlive the actions.
    TBoardPictureActions(QWidget& window, TSearchRun& run, const TBoardArea& area, TPanelStatusBar& statusBar,
                         TLastFolder& folder);

    // For the board's menu.
    QList<QAction*> Actions() const { return {copyBoard, saveBoard}; }

private:
    void CopyBoard();
    void SaveBoardAs();

    QWidget& window;
    TSearchRun& run;
    const TBoardArea& area;
    TPanelStatusBar& statusBar;
    TLastFolder& folder;
    QAction* copyBoard;
    QAction* saveBoard;
};
