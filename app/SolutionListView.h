#pragma once

#include <QListView>

// The solutions list. Taking the focus with no row chosen, it leaves no row current: a plain
// list view makes the first row current unseen, and a screen reader then says only the list, so
// that the first Down would show and say the second solution.
class TSolutionListView : public QListView {
public:
    explicit TSolutionListView(QWidget* parent = nullptr) : QListView(parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override;
};
