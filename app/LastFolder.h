#pragma once

#include "Settings.h"

#include <QObject>
#include <QPointer>
#include <QString>

class TPanelStatusBar;

// The folder the program's file dialogs open in: the one a file was last saved to, kept with the
// settings; at first, and where that folder is gone, the user's documents folder, or the home
// folder where there is none.
class TLastFolder : public QObject {
    Q_OBJECT

public:
    // Says in `statusBar` when the folder cannot be kept; the bar outlives the folder.
    TLastFolder(QObject* parent, TPanelStatusBar& statusBar);

    // Where a file dialog opens now.
    QString Folder() const;
    // A file dialog saved to `folder`: the next one opens there, also after a restart.
    void Used(const QString& folder);
    // The view's Save ... As (the log's, the solutions list's) opens in Folder(), and the folder
    // it saves to is kept.
    template <typename View>
    void Follow(View& view)
    {
        view.SetStartFolder([folder = QPointer(this)] { return folder ? folder->Folder() : QString(); });
        connect(&view, &View::FolderChosen, this, &TLastFolder::Used);
    }

private:
    TPanelStatusBar& statusBar;
    TSettings settings;
};
