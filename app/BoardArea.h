#pragma once

#include "SearchRun.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QLabel;
class QLayoutItem;
class QWidget;
class TAttackLegend;
class TSearchMapView;
class TTilePictures;
class TVisualBoard;

// The board's pane of the window: the board at the top, the legend of its attacks' shading under
// it while that is on, the views placed under the board while they are shown, then the search map
// and its legend. Follows the run: builds each new board of the run in place of the old one, gives
// it its pictures at the size of its squares and of the piece kind it shows, and shows on it the
// step of each account of the run, its attacks shaded as the run's option says. Sizes the map.
// The window decides the squares' size.
class TBoardArea : public QObject {
    Q_OBJECT

public:
    // The smallest squares a board is given where it must shrink; the pane's squares, where no
    // other pane can give it more room, no smaller than the least.
    static constexpr int smallestSquare = 16;
    static constexpr int leastSquare = 8;

    // `layout` is `panel`'s, with the map in it; `run` outlives the area.
    TBoardArea(QWidget& panel, QBoxLayout& layout, TSearchMapView& map, const TSearchRun& run);
    ~TBoardArea() override;

    // How many pixels the squares of a new n x n board are.
    void SetTileSizeFor(std::function<int(int n)> tileSizeFor) { this->tileSizeFor = std::move(tileSizeFor); }
    // The board built last; null before the first.
    TVisualBoard* Board() const { return board; }
    // The piece kind the board's pieces are drawn as: queens, or rooks.
    bool DrawsQueens() const { return queens; }
    // The change of what the square under the board's keyboard cursor shows since it was last
    // asked, for a screen reader: "2,3 queen"; empty for none.
    QString TakeCursorSquareChange();
    // Gives the board, where there is one, squares of `square` pixels, if it has others.
    void Retile(int square);
    // The squares' size of the pictures as drawn.
    int NaturalTileSize() const;

    // Shows or hides the map, its legend and the bar above it, at the map's height for an n x n
    // board.
    void ShowMap(bool shown, int n);
    // The map's height that the user chose by dragging the bar above it, within what the screen
    // allows; 0 for the height the board's size gives.
    void SetMapHeight(int height);
    // The same at the end of the user's drag or double click: a height to keep.
    void ChooseMapHeight(int height);
    int ChosenMapHeight() const { return chosenMapHeight; }
    // The map's height under an n x n board of squares `square` pixels wide: as chosen, else a
    // quarter of the board's side at least, and no more than a quarter of the screen; 0 while
    // the map is hidden.
    int SearchMapHeight(int n, int square) const;
    // The same under the board built last (8 x 8 at the pictures' size before the first).
    int ShownMapHeight() const;
    // The room under an n x n board of squares `square` pixels wide, in a pane `width` wide:
    // the shading's legend while the attacks are shaded; the views placed under the board while
    // they are shown; the map's height, its bar's and its legend's while it is shown.
    int RoomUnderBoard(int n, int square, int width) const;
    // Places `view` in the pane under the board and the attacks' legend, as wide as the pane:
    // the room under the board counts its height (its fixed one, else the one its contents need)
    // while it is not hidden, and the pane tells (roomUnderBoardChanged) when it is shown or
    // hidden, or when its owner says it has another height (ViewHeightChanged).
    void PlaceUnderBoard(QWidget& view);
    void ViewHeightChanged();
    // The widest that the views placed under the board and not hidden ask for (their size
    // hints); 0 for none.
    int WidthUnderBoard() const;
    // The side of an n x n board of squares `square` pixels wide, with the band of its numbers.
    int BoardSide(int n, int square) const;
    // Whether the boards have their numbers beside them, not in their edge squares, whatever the
    // squares' size (TVisualBoard::SetNumbersBeside).
    void SetNumbersBeside(bool beside);
    // The largest square size with which an n x n board, and the map when shown, fit the pane,
    // no smaller than leastSquare.
    int PaneTileSize(int n) const;
    // The pane's contents' width and height.
    int Width() const;
    int Height() const;

    static constexpr int lowestMap = 48;
    // How much Ctrl+Up and Ctrl+Down on the map change its height.
    static constexpr int mapHeightStep = 24;

signals:
    // A new board was built, empty: the one Board() gives.
    void boardBuilt();
    // The pane changed size: with the window, by hand or maximised, or with the bar between the
    // panes.
    void resized();
    // The map's chosen height changed (SetMapHeight); chosen, by the user's ChooseMapHeight.
    void mapHeightChanged();
    void mapHeightChosen();
    // A view placed under the board was shown, hidden or given another height: the room under the
    // board changed.
    void roomUnderBoardChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An empty n x n board in place of the one before (which is destroyed), its pieces queens'
    // or rooks'.
    void BuildBoard(int n, bool queens);
    // The board draws queens' or rooks' pieces from now on, its squares as they are.
    void DrawPieces(bool queens);
    // The board shows the step of the run's account.
    void ShowAccount();
    // The board shades the attacks, with their legend, as the run's option says, and all the while
    // it is set up by hand.
    void ShowAttacks();
    bool AttacksShaded() const;
    int MapRoom(int n, int square, int width) const;
    int AttackLegendRoom(int width) const;
    // The legend's text and height for the pane's width and the legend's font.
    void FitLegend();
    QString LegendFor(int width) const;
    int LegendHeight(int width) const;
    // The height of `label` with `text` for a width, at the label's font.
    int HeightOf(const QLabel& label, const QString& text, int width) const;
    // Hands the board the square pictures at `size` and the pieces of the kind it shows.
    void GivePictures(int size);
    // Hands the queen or rook pictures, as `queens` says, to the board view.
    void AssignPiecePictures();
    // Gives the map the height it has under the board built last.
    void SizeMap();

    QWidget& panel;
    QBoxLayout& layout;
    TSearchMapView& map;
    const TSearchRun& run;
    QWidget* mapBar;  // between the board and the map, while it is shown; dragged for its height
    QLabel* legend;  // under the map, while it is shown
    // The layout's stretches, owned by it: above the board, between the board's legend and the
    // map's bar, and at the bottom.
    QLayoutItem* aboveBoard = nullptr;
    QLayoutItem* underBoard = nullptr;
    QLayoutItem* underAll = nullptr;
    TAttackLegend* attackLegend;  // under the board, while the attacks are shaded
    std::vector<QWidget*> viewsUnderBoard;  // placed under the attacks' legend, owned by the panel
    std::unique_ptr<QLabel> sizer;  // never shown: measures the legends' heights for a width
    std::unique_ptr<TTilePictures> pictures;
    std::function<int(int)> tileSizeFor;
    TVisualBoard* board = nullptr;  // owned by the panel; null until the first board
    bool queens = true;
    bool mapShown = false;
    bool numbersBeside = false;
    int chosenMapHeight = 0;
    // The largest height a map may be given on the pane's screen.
    int HighestMap() const;
};
