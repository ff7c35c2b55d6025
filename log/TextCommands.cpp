/*
 * Gives text views their shared commands: a context menu, the same commands by key, and saving to
 * a text file. A save asks for a name, then hands the path to the caller's function; the writer
 * here fetches the text in batches through a callback and replaces the target only at the end. The
 * caller's cancel flag, passed by reference, tells a cancelled save from a failed one.
 */
#include "TextCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>

namespace {

// The context of these texts for translators.
struct TextViews {
    Q_DECLARE_TR_FUNCTIONS(TextViews)
};

}  // namespace

// The enabled states are read once, as the menu is built. `parent` also owns the menu as a child,
// so the caller must destroy the menu first.
std::unique_ptr<QMenu> TextCommandsMenu(QWidget& parent, const TextCommands& commands)
{
    auto menu = std::make_unique<QMenu>(&parent);
    const auto add = [&menu](const QString& text, const std::function<void()>& command, QKeySequence::StandardKey key,
                             bool enabled, const QString& name) {
        QAction* action = menu->addAction(text, command);
        action->setShortcut(key);
        action->setEnabled(enabled);
        action->setObjectName(name);
    };
    add(TextViews::tr("&Copy"), commands.copy, QKeySequence::Copy, commands.canCopy, QStringLiteral("actionCopy"));
    menu->addSeparator();
    add(TextViews::tr("Select &All"), commands.selectAll, QKeySequence::SelectAll, commands.canSelectAll,
        QStringLiteral("actionSelectAll"));
    menu->addSeparator();
    add(commands.saveText, commands.save, QKeySequence::Save, commands.canSave, commands.saveObjectName);
    return menu;
}

bool TextCommandKey(const QKeyEvent& event, const TextCommands& commands)
{
    // The can... flags are not consulted: a matching key runs its command and counts as handled
    // even when the menu would grey it out.
    for (const auto& [key, command] : {std::pair(QKeySequence::SelectAll, &commands.selectAll),
                                       std::pair(QKeySequence::Copy, &commands.copy),
                                       std::pair(QKeySequence::Save, &commands.save)}) {
        if (event.matches(key)) {
            (*command)();
            return true;
        }
    }
    return false;
}

QString AskTextFileName(QWidget& parent, const QString& title, const QString& name, const QString& folder)
{
    const QString file = name + QStringLiteral(".txt");
    // A folder that no longer exists is dropped, leaving the bare file name as the suggestion.
    const QDir start(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder);
    return QFileDialog::getSaveFileName(&parent, title, start.exists() ? start.filePath(file) : file,
                                        TextViews::tr("Text files (*.txt);;All files (*)"));
}

QString SaveTextFileAs(QWidget& parent, const QString& title, const QString& name, const QString& folder,
                       const std::function<QString(const QString&)>& save, const bool& cancelled)
{
    const QString path = AskTextFileName(parent, title, name, folder);
    if (path.isEmpty())
        return {};
    const QString error = save(path);
    // Read only after save() has set it, and before the error, since a cancelled write also
    // returns a message, which would otherwise pop up as a warning.
    if (cancelled)
        return {};
    if (!error.isEmpty()) {
        QMessageBox::warning(&parent, title, error);
        return {};
    }
    return path;
}

QString WriteTextFile(QWidget& parent, const QString& path, std::size_t count, const TextFileWords& words,
                      const std::function<void(std::size_t, std::size_t, std::string&)>& write,
                      const std::function<QString()>& lost, bool& cancelled)
{
    // Reset before the first return, so that a failed open is not taken for an earlier cancel.
    cancelled = false;
    const QString name = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return words.failed.arg(name, file.errorString());

    constexpr std::size_t batch = 1 << 16;
    QPointer<QProgressDialog> progress;
    // Above 262144 items: 300000 take five batches, and the bar reads 218 of 1000 after the first.
    if (count > 4 * batch) {
        progress = new QProgressDialog(words.saving.arg(name), TextViews::tr("Cancel"), 0, 1000, &parent);
        progress->setObjectName(QStringLiteral("saveProgress"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
        progress->setAttribute(Qt::WA_DeleteOnClose);
    }
    const auto closeProgress = qScopeGuard([&progress] {
        if (progress)
            progress->close();
    });

    std::string buffer;
    bool written = true;
    for (std::size_t first = 0; first < count && written; first += batch) {
        const std::size_t end = std::min(count, first + batch);
        buffer.clear();
        write(first, end, buffer);
        written = file.write(buffer.data(), qint64(buffer.size())) == qint64(buffer.size());
        if (progress) {
            // Setting a modal dialog's value runs pending events, so a Cancel click arrives here,
            // and so may a change to the source; hence lost() is asked before the next batch is
            // fetched.
            progress->setValue(int(1000 * end / count));
            if (progress->wasCanceled()) {
                cancelled = true;
                file.cancelWriting();
                return words.cancelled.arg(name);
            }
        }
        if (const QString gone = lost(); !gone.isEmpty()) {
            file.cancelWriting();
            return gone.arg(name);
        }
    }
    // With a count of 0 this commits an empty file. After a failed write commit() is skipped, and
    // the existing file stays.
    if (!written || !file.commit())
        return words.failed.arg(name, file.errorString());
    return {};
}
