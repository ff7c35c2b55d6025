/*
 * Reads the kept folder again on each call and checks that it still exists before offering it, so
 * a folder deleted meanwhile gives way to the next choice.
 */
#include "LastFolder.h"

#include "StatusBar.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

TLastFolder::TLastFolder(QObject* parent, TPanelStatusBar& statusBar) : QObject(parent), statusBar(statusBar)
{
}

QString TLastFolder::Folder() const
{
    if (const QString kept = settings.Read().lastFolder; !kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void TLastFolder::Used(const QString& folder)
{
    // An empty string means the folder was kept; otherwise it is the text to show.
    if (const QString failure = settings.KeepFolder(folder); !failure.isEmpty())
        statusBar.SayForAWhile(failure);
}
