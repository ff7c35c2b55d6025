#pragma once

#include <QListView>

// The solutions list. Taking the focus with no row chosen, it leaves no row current: a plain
// list view makes the first row current unseen, and a screen reader then says only the list, so
// that the first Down would show and say the second solution.
//
// Its rows, all of one size so that hundreds of thousands lay out at once, are as wide as the
// widest row of its TSolutionListModel can be: none is cut off, and a pane narrower than the rows
// scrolls to the end of each.
class TSolutionListView : public QListView {
public:
    explicit TSolutionListView(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    // A row made current while the focus is elsewhere (the run holds at a solution) is not told
    // to assistive technology as focused: a screen reader would leave the control the user is on.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
