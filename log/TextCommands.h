#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class QKeyEvent;
class QMenu;
class QWidget;

// What the log and the solutions list share as views of lines of text: Copy, Select All and a
// Save ... As, on their context menus and on their keys (Ctrl+C, Ctrl+A, Ctrl+S), and the saving
// of their lines to a text file.

struct TextCommands {
    std::function<void()> copy, selectAll, save;
    // Where each can act now; a command that cannot is shown disabled on the menu.
    bool canCopy = false, canSelectAll = false, canSave = false;
    QString saveText;        // on the menu: "Save Log &As..."
    QString saveObjectName;  // of its action: "actionSaveLogAs"
};

// The menu of `commands`, with their keys, for `parent`; owned by the caller. The actions are
// named actionCopy, actionSelectAll and commands.saveObjectName.
std::unique_ptr<QMenu> TextCommandsMenu(QWidget& parent, const TextCommands& commands);
// Runs the command whose key `event` is (whether or not it can act); whether it was one.
bool TextCommandKey(const QKeyEvent& event, const TextCommands& commands);

// Where a view's file dialog opens, asked as it opens; empty: the documents folder.
using FolderSource = std::function<QString()>;

// Asks where to save, under the dialog's title `title`, offering `name` and ".txt" in `folder`
// (empty: the documents folder); empty where the user cancels.
QString AskTextFileName(QWidget& parent, const QString& title, const QString& name, const QString& folder);

// Asks where to save as AskTextFileName does, then saves there with save(path), which returns
// the message of a failure or an empty string and sets `cancelled` where the user cancelled; a
// failure is shown in a message box under `title`. The file written, or an empty string.
QString SaveTextFileAs(QWidget& parent, const QString& title, const QString& name, const QString& folder,
                       const std::function<QString(const QString&)>& save, const bool& cancelled);

// What a save tells, each with the file's name as %1: that it failed (%2: why), the progress's
// label, and that the user cancelled it.
struct TextFileWords {
    QString failed;
    QString saving;
    QString cancelled;
};
// Writes `count` items to the file `path` as UTF-8 text, in batches: write(first, end, text)
// appends to `text` the items from first to end (excluded), each ending in a line break. The file
// is replaced only when all of it has been written: a failure or a cancel leaves any existing file
// as it was. A save of many batches shows a progress dialog over `parent`, modal to its window,
// whose Cancel ends it (`cancelled` is then set); between two batches the window runs, and
// lost(), where not empty, says that the items are gone and ends the save with its message.
// Returns an empty string on success, else the message to show the user.
QString WriteTextFile(QWidget& parent, const QString& path, std::size_t count, const TextFileWords& words,
                      const std::function<void(std::size_t, std::size_t, std::string&)>& write,
                      const std::function<QString()>& lost, bool& cancelled);
