#pragma once

#include "SearchCode.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTextCursor;
class TSearchRun;

// The search's code and its call stack, for a learner: the code's line that made the step the
// board shows is lit, with the text cursor on it, so that a screen reader reads it, and the lines
// the search ran on its way there from the step before faintly; the list
// under it holds one row for each call of the recursion open at that step, the deepest last and
// current. It follows the step the board shows, from the run's account (Follow), or as it is
// told (Show); it keeps nothing of the run.
class TSearchCodeView : public QWidget {
    Q_OBJECT

public:
    explicit TSearchCodeView(QWidget* parent);

    // From now on, while shown, the view shows what the run's account says the board shows: at
    // every frame of a playing run and at every hold or look-back. Where the board shows a
    // solution while the search goes on, a caption over the code says so. `run` outlives the
    // view.
    void Follow(const TSearchRun& run);

    // The code for queens or rooks: the line of their attacks differs; with `fixed`, the code of a
    // search from pieces fixed beforehand, which has a line for their rows.
    void SetPieces(bool queens, bool fixed = false);
    // The step of `position` on a board of `boardSize` rows, of a search from `fixed` pieces; none:
    // no line lit, no calls. While a run is `playing`, the line is lit but the text cursor stays
    // where it was: a screen reader would read out every line lit, several a second. The cursor
    // goes to the lit line at the next step shown while the run holds.
    void Show(const std::optional<StepHistory::Position>& position, int boardSize, bool playing,
              const FixedPieces& fixed = {});

    // What the code view and the list show, as a screen reader reads them.
    QString CurrentLineText() const;
    // For a screen reader, said with the step of `position` of a run of queens or rooks: while
    // the code has the focus its line ("Current line: place a queen on the square"), while the
    // list has it the deepest call ("Current call: row 2: trying column 1"); else empty.
    QString FocusedText(const std::optional<StepHistory::Position>& position, int boardSize, bool queens,
                        const FixedPieces& fixed = {}) const;
    // `text`, said of the step the followed run's account shows, with what FocusedText adds of it.
    QString WithFocusedText(const QString& text) const;
    static QString LineText(SearchCode::Line line, bool queens, bool fixed = false);
    static QString LevelText(const SearchCode::Level& level);
    // As wide as the code's widest line; narrower, the lines wrap.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAccount();
    // The width at which the widest line is whole.
    void FitWidthToLines();
    // Lights `line`, with `moveCursor` the text cursor on it too, and faintly the lines of `path`,
    // the search's way to it; none: nothing lit.
    void Light(std::optional<SearchCode::Line> line, const std::vector<SearchCode::Line>& path, bool moveCursor);
    QTextCursor LineStart(SearchCode::Line line) const;
    void MakeDeepestCurrent();
    // "Current line: place a queen on the square".
    QString LineSentence(SearchCode::Line line) const;
    // Whether the code shows the line.
    bool Shows(SearchCode::Line line) const { return line != SearchCode::Line::SetRow || fixedCode; }

    const TSearchRun* run = nullptr;
    QLabel* caption;
    QPlainTextEdit* code;
    QListWidget* calls;
    bool queens = true;
    bool fixedCode = false;  // the code of a search from fixed pieces
    int linesWidth = 0;
    std::optional<SearchCode::Line> lit;
    std::vector<SearchCode::Line> litPath;
    std::optional<SearchCode::Line> cursorLine;  // the line the cursor was put on last
    std::vector<SearchCode::Level> shownLevels;  // as the list shows them
};
