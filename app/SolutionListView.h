#pragma once

#include "TextCommands.h"

#include <QListView>

#include <cstddef>
#include <memory>

class QMenu;
class TSolutionListModel;
struct TextCommands;

// The solutions list. Taking the focus with no row chosen, it leaves no row current: a plain
// list view makes the first row current unseen, and a screen reader then says only the list, so
// that the first Down would show and say the second solution.
//
// Its rows, all of one size so that hundreds of thousands lay out at once, show a solution's
// number beside its pieces and, on a line under them, what it is an image of; each part wraps
// to the pane's width, and every row is as high as the widest row its TSolutionListModel can
// hold needs at that width: none is cut off, and none scrolls sideways.
//
// Several rows can be selected. Copy (Ctrl+C), Select All (Ctrl+A) and Save List As (Ctrl+S) are
// on its keys and its context menu, with Distinct Solutions Only, each taking the rows whole,
// one a line, as the model words them.
class TSolutionListView : public QListView {
    Q_OBJECT

public:
    explicit TSolutionListView(QWidget* parent = nullptr);

    // The selected rows whole, in the list's order, each ending in a line break; empty without
    // a selection.
    QString SelectedText() const;
    // Puts the selected rows on the clipboard; does nothing without a selection.
    void Copy();
    // Asks for a file name and saves every row the list shows, reporting a failure in a message
    // box. The dialog opens in the folder `startFolder` gives as it opens (SetStartFolder), and
    // tells the folder the user saved to (FolderChosen).
    void SaveListAs();
    // Where Save List As opens; without one, or where it gives an empty folder, in the documents
    // folder.
    void SetStartFolder(FolderSource folder) { startFolder = std::move(folder); }
    // Writes every row the list shows to `path` as UTF-8 text, one a line, as the log's
    // SaveLog writes its lines: whole or not at all. Empty on success, else the message to show.
    QString SaveList(const QString& path);
    // Shows only the distinct solutions, or all of them; the current solution stays current
    // where the list still shows it. The model's, where it is a TSolutionListModel.
    void SetDistinctOnly(bool only);
    // The list's context menu, owned by the caller.
    std::unique_ptr<QMenu> CreateContextMenu();

signals:
    // Save List As wrote `rows` rows to the file `path`.
    void Saved(std::size_t rows, const QString& path);
    // Save List As saved to a file in `folder`.
    void FolderChosen(const QString& folder);

protected:
    void focusInEvent(QFocusEvent* event) override;
    // A row made current while the focus is elsewhere (the run holds at a solution) is not told
    // to assistive technology as focused: a screen reader would leave the control the user is on.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Rows wrap to the pane's width: a new width lays them out anew.
    void resizeEvent(QResizeEvent* event) override;
    void reset() override;

private:
    TSolutionListModel* Rows() const;
    TextCommands Commands();

    int laidOutWidth = -1;     // the viewport's width at the last layout
    std::size_t resets = 0;    // of the model, so that a save that lets the window run sees its rows go
    bool saveCancelled = false;  // the last SaveList ended by the user's Cancel
    FolderSource startFolder;
};
