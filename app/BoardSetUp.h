#pragma once

#include "FixedPieces.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>

class QAction;
class QLabel;
class QWidget;
class TBoardArea;
class TPanelStatusBar;
class TSearchRun;

// Setting the board up by hand, and asking of it. Set Up by Hand (F2) stops the run and gives the
// board to the user: a click on a square, or Space on the square under the board's cursor, sets a
// piece there or lifts it, a piece a row (a second piece in a row moves the first). The pieces
// set are the run's (TSearchRun::BoardSetUp), which the board shows with their attacks' shading
// and, where two attack each other, a collision's marks. Can This Be Completed? (F3) answers
// through a quiet run of the search from them, whose solutions the solutions list then shows;
// Hint (F4) marks a square of the first empty row that leads to a solution; Play searches from
// them, drawn and logged. The answers, the changes and the pieces that attack each other stand in
// a label under the board while it is set up, and a screen reader hears them. A new size takes
// the pieces off and another piece kind takes the answers; turned off, the board is empty again.
class TBoardSetUp : public QObject {
    Q_OBJECT

public:
    // A child of `window`, whose keys the actions take; `run`, `area` and `statusBar` outlive it.
    TBoardSetUp(QWidget& window, TSearchRun& run, TBoardArea& area, TPanelStatusBar& statusBar);

    // The three actions, for the board's menu: a separator first.
    const QList<QAction*>& MenuActions() const { return menuActions; }
    // Whether the board is set up by hand.
    bool Active() const;

private:
    void Turn(bool on);
    // A click or Space on the square, while the board is set up and no search from it is
    // predicted: a piece set there, lifted or moved there in its row.
    void SquareChosen(int row, int column);
    void AskCompletion();
    void AskHint();
    // The quiet run asked for has returned: its answer.
    void SearchReturned();
    void BoardBuilt();
    void PieceKindChanged();
    // The label says `text`, and a screen reader hears it, with what the change did to the square
    // under the board's cursor.
    void Tell(const QString& text, bool withSquare = false);
    void ShowVerdict(const QString& text);
    // The pairs of pieces set that attack each other, in words; empty for none.
    QString AttacksText() const;
    // The rows left without a free square, in words; empty for none.
    QString BlockedText() const;
    // The pieces set, a column a row, for the board's size.
    FixedPieces Pieces() const;
    // What the label says while nothing else is to be said: how to set the board up.
    static QString HowText();
    bool Queens() const;

    TSearchRun& run;
    TBoardArea& area;
    TPanelStatusBar& statusBar;
    QAction* setUp;
    QAction* complete;
    QAction* hint;
    QList<QAction*> menuActions;
    QLabel* verdict;
    // The question the quiet run searches for, and the pieces it was asked of.
    enum class Question : std::uint8_t { None, Completion, Hint };
    Question asked = Question::None;
    FixedPieces askedOf;
    int boardSize = 0;  // the board's size at its last build
};
