#pragma once

#include "SearchCode.h"

#include <QWidget>

#include <optional>
#include <vector>

class QListWidget;
class QPlainTextEdit;

// The search's code and its call stack, for a learner: the code's line that made the step the
// board shows is lit, with the text cursor on it, so that a screen reader reads it; the list
// under it holds one row for each call of the recursion open at that step, the deepest last and
// current. The window tells it the step (Show); it keeps nothing of the run.
class TSearchCodeView : public QWidget {
    Q_OBJECT

public:
    explicit TSearchCodeView(QWidget* parent);

    // The code for queens or rooks: the line of their attacks differs.
    void SetPieces(bool queens);
    // The step of `position` on a board of `boardSize` rows; none: no line lit, no calls.
    void Show(const std::optional<StepHistory::Position>& position, int boardSize);

    // What the code view and the list show, as a screen reader reads them.
    QString CurrentLineText() const;
    static QString LineText(SearchCode::Line line, bool queens);
    static QString LevelText(const SearchCode::Level& level);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The view as wide as its widest line.
    void FitWidthToLines();
    // Lights `line`, the cursor on it; none: nothing lit.
    void Light(std::optional<SearchCode::Line> line);

    QPlainTextEdit* code;
    QListWidget* calls;
    bool queens = true;
    std::optional<SearchCode::Line> lit;
    std::vector<SearchCode::Level> shownLevels;  // as the list shows them
};
