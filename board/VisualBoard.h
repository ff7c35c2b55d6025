#pragma once

#include <QFrame>
#include <QPixmap>
#include <QStaticText>

#include "FrameTimer.h"
#include "StepMarks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// What a piece's picture takes of its square: the pixels in which it differs from the empty
// square's picture, shadow and halo included.
class TPieceRoom {
public:
    // `piece` and `square` are the same size and density; where they are not, all of the
    // square counts as the piece's.
    TPieceRoom(const QPixmap& piece, const QPixmap& square);
    // Whether `rect`, in the square's device-independent pixels from its top left, leaves every
    // pixel of the piece as it is: what it covers lies outside the piece, or outside the square.
    bool IsFree(const QRectF& rect) const;

private:
    int width = 0;
    int height = 0;
    qreal ratio = 1;
    std::vector<int> counts;  // (width + 1) x (height + 1): the piece's pixels above and left of each
};

// One square of the board: shows its picture at the picture's own size from its top-left
// corner, neither stretched nor centred, and over it the mark of a collision, if it has one.
// The board decides when it is painted.
class TTile : public QWidget {
    Q_OBJECT

public:
    enum class Mark : std::uint8_t {
        None,
        Attacked,  // the piece just placed, which another attacks: red frame all round and tint
        Attacker,  // the piece that attacks it: amber corner brackets, apart from the red by shape
        Lifted,    // a piece about to be taken off: faded into its empty square
        Next,      // the piece that moves on next, at a backtrack: an arrow to its right, apart by shape
        Hint,      // an empty square whose piece leads to a solution: a green ring, apart by shape
    };

    // How an empty square shows the pieces' attacks on it.
    enum class Shade : std::uint8_t {
        None,
        Attacked,      // a piece attacks it: hatched one way
        AttackerLine,  // on a line of the piece that attacks the one just placed: cross-hatched, darker
    };

    explicit TTile(QWidget* parent);

    // Both take the picture or mark without painting it.
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture; }
    void SetMark(Mark mark) { this->mark = mark; }
    Mark GetMark() const { return mark; }
    void SetShade(Shade shade) { this->shade = shade; }
    Shade GetShade() const { return shade; }
    // The empty square under the piece, which a Lifted piece fades into.
    void SetUnderlay(const QPixmap& square) { underlay = square; }
    // What the piece on the square takes of it, for the numbers; null while the square is empty.
    void SetPieceRoom(std::shared_ptr<const TPieceRoom> room) { pieceRoom = std::move(room); }
    // The numbers drawn inside an edge square, counted from 1 as the log counts: the column's in
    // its top right corner, the row's in its bottom left; 0 for none. `light`: the
    // square is of the light marble. A number never covers the piece: beside one it shrinks to
    // fit the corner that the piece leaves free, and is left out while the piece stands there
    // where even its smallest legible size would reach the piece.
    void SetCoordinates(int column, int row, bool light)
    {
        columnNumber = column;
        rowNumber = row;
        lightSquare = light;
    }
    // Draws the keyboard's cursor round the square; takes effect at the next paint.
    void SetCursorShown(bool shown) { cursorShown = shown; }
    // Paints the square as the tile shows it, from `painter`'s origin; the cursor where asked.
    // With `picture` and `underlay`, those in place of the tile's own, of the same size.
    void Paint(QPainter& painter, bool withCursor, const QPixmap* picture = nullptr,
               const QPixmap* underlay = nullptr) const;
    // Draws `shade` in `square` over the picture there, as a tile draws it on its own.
    static void PaintShade(QPainter& painter, const QRectF& square, Shade shade);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintMark(QPainter& painter, const QRectF& square) const;
    static void PaintNextArrow(QPainter& painter, const QRectF& square);
    static void PaintHintRing(QPainter& painter, const QRectF& square);
    void PaintCoordinates(QPainter& painter, const QRectF& square) const;
    void PaintCursor(QPainter& painter, const QRectF& square) const;
    // The width of a mark's line, and the band along the square's edge that its lines take.
    static qreal MarkWidth(const QRectF& square);
    static qreal MarkBand(const QRectF& square) { return 1.5 * MarkWidth(square); }

    QPixmap picture;
    QPixmap underlay;
    Mark mark = Mark::None;
    Shade shade = Shade::None;
    int columnNumber = 0;
    int rowNumber = 0;
    bool lightSquare = true;
    bool cursorShown = false;
    std::shared_ptr<const TPieceRoom> pieceRoom;
    // Where a number goes and how it reads, found by trying sizes until one fits beside the
    // piece, which measures the text at each; kept for the square's size, its piece and the font,
    // since the edge squares are painted again at each step they show, with and without a piece.
    struct NumberPlace {
        QSizeF square;
        std::shared_ptr<const TPieceRoom> room;
        QFont base;
        int number = 0;
        bool fits = false;
        QFont font;
        QRectF plate;
        QPointF topLeft;  // of the text
        QStaticText text;
    };
    // The column's and the row's, on the empty square and beside a piece.
    mutable std::array<std::array<NumberPlace, 2>, 2> numberPlaces;
};

// Pictures to draw a board's squares with in place of its own: at the same size, but at another
// density, for a larger picture of the board.
struct SquarePictures {
    QPixmap light, dark, pieceOnLight, pieceOnDark;
};

// The squares a step marks on the board: tile indices (row * ColCount() + column), -1 for none.
using BoardMarks = StepMarks;

// The chessboard: one tile per square, row 0 at the top, column 0 at the left; the square of
// row r and column c is light when r + c is even.
//
// ShowCells gives a new picture only to the tiles whose cell changed since the last ShowCells,
// so a step of the search repaints only the squares it changed. ArrangeTiles shows the empty
// checkerboard but keeps that memory: a piece that stood there before and still does is not
// drawn again until its cell changes.
//
// Calling order: construct; set the four pictures; ArrangeTiles; then ShowCells any number of
// times. The view knows nothing of the search, nor of queens and rooks but the name its owner
// gives the pieces and the lines they attack along.
//
// The board takes the keyboard's focus: the arrow keys, Home and End move a cursor over the
// squares, drawn while the board has the focus. To assistive technology the board is a table
// whose cells say what their squares show (see SquareName).
//
// A tile takes its new picture at once, but is painted at the next frame of the screen, so a
// search that changes the board thousands of times a second repaints it only once a frame.
// TakeCells goes further for such a search: it keeps a copy of the cells and draws them, as
// ShowCells would, only at the next frame, so a step costs a copy rather than a pass over every
// square. Flush() draws and paints what is pending now, for a step that stays on the screen for
// a while.
class TVisualBoard : public QFrame {
    Q_OBJECT

public:
    // A view with no tiles, on which ArrangeTiles and ShowCells do nothing.
    explicit TVisualBoard(QWidget* owner);
    // rowCount, colCount, tileSize >= 1; tileSize is the distance from one tile to the next.
    TVisualBoard(QWidget* owner, int rowCount, int colCount, int tileSize);
    ~TVisualBoard() override;

    int RowCount() const { return rowCount; }
    int ColCount() const { return colCount; }
    int TileSize() const { return tileSize; }
    // 0 <= row < RowCount(), 0 <= column < ColCount().
    TTile* Tile(int row, int column) const { return tiles[std::size_t(row * colCount + column)]; }
    // The tile's index (row * ColCount() + column), -1 for a tile not of this board.
    int IndexOf(const TTile* tile) const
    {
        const auto found = std::find(tiles.begin(), tiles.end(), tile);
        return found == tiles.end() ? -1 : int(found - tiles.begin());
    }

    void SetDarkSquare(const QPixmap& bitmap) { pictures.dark = bitmap; }
    void SetLightSquare(const QPixmap& bitmap) { pictures.light = bitmap; }
    void SetPieceOnDark(const QPixmap& bitmap) { pictures.pieceOnDark = bitmap; }
    void SetPieceOnLight(const QPixmap& bitmap) { pictures.pieceOnLight = bitmap; }

    // Places every tile and shows it as an empty square, without marks.
    void ArrangeTiles();
    // Places the tiles `tileSize` apart and gives each the picture of the kind it shows now
    // (empty or piece, light or dark), from the pictures set last: for new pictures, of another
    // size or the same, with the board kept as it is. The cells last drawn and the marks stay as
    // they were.
    void Retile(int tileSize);
    // cells: RowCount() x ColCount() bytes, row-major; any non-zero byte is a piece.
    void ShowCells(const std::uint8_t* cells);
    // Marks the squares of a collision, or the piece being lifted, and takes the marks off the
    // squares marked before.
    void ShowMarks(BoardMarks marks);
    // As ShowCells and ShowMarks, at the next frame of the screen; a later ShowCells or TakeCells
    // replaces the cells taken. The view keeps a copy: `cells` need not outlive the call.
    void TakeCells(const std::uint8_t* cells, BoardMarks marks = {})
    {
        std::copy_n(cells, takenCells.size(), takenCells.begin());
        Take(marks);
    }
    BoardMarks ShownMarks() const { return shownMarks; }
    // Draws the cells taken, then paints the tiles whose pictures changed since they were last
    // painted, before returning.
    void Flush();

    // The band along the board's top and left edges that holds the columns' and rows' numbers,
    // in the board's font: 0 while the squares are large enough for numbers of about that size in
    // their corners, which the edge squares then show, unless the numbers are to stand beside the
    // board. Where the squares are smaller than the numbers, only every second, fifth or tenth
    // number is shown (1 and the tenths, say), so that none covers the next.
    int Ruler() const { return ruler.width; }
    // The same for an n x n board of squares `tileSize` wide in `font`.
    static int RulerFor(int n, int tileSize, const QFont& font, bool beside)
    {
        return RulerShape(n, tileSize, font, beside).width;
    }
    // Whether the numbers stand beside the board whatever the squares' size, where a piece never
    // covers them: for a board with room round it. At first, not.
    void SetNumbersBeside(bool beside);
    // The squares and the band of their numbers, each way.
    QSize sizeHint() const override;
    // Paints the squares as drawn at the last frame, with their marks and numbers but not the
    // keyboard's cursor, from `painter`'s origin: sizeHint() wide and high; with `others`, the
    // squares drawn with those pictures in place of the board's own.
    void Render(QPainter& painter, const SquarePictures* others = nullptr) const;
    // The column of the piece drawn in each row, -1 where there is none (a row with more than one
    // piece gives its rightmost).
    std::vector<std::int32_t> ShownColumns() const;

    // What pieces are called in the squares' names ("queen").
    void SetPieceName(const QString& name) { pieceName = name; }
    // The squares whose pieces were set by hand before the search, which their names say ("queen,
    // set by hand"): a byte a square, non-zero for one; empty for none. The names change at once.
    void SetFixedSquares(std::vector<std::uint8_t> squares);
    // The pieces attack along their columns and rows, and with `diagonals` along both diagonals.
    void SetAttackDiagonals(bool diagonals);
    // Whether each empty square that a piece attacks is shaded (TTile::Shade), and says so in its
    // name: on a collision, those on the attacker's lines more strongly. Off, no square is.
    void ShowAttacks(bool shown);
    bool AttacksShown() const { return attacksShown; }
    // What the square shows, as a learner would say it: "Row 2, column 3: queen, attacked by
    // row 1, column 3", "Row 1, column 3: queen, attacker", "Row 4, column 4: queen being
    // lifted", "Row 3, column 2: queen, moves next", "Row 5, column 1: empty", "Row 2, column 4:
    // empty, hint: a piece here leads to a solution"; while the attacks are shown, "Row 5,
    // column 1: empty, attacked by 2,3". Counted from 1; as drawn at the last frame.
    QString SquareName(int row, int column) const;
    int CursorRow() const { return cursorRow; }
    int CursorColumn() const { return cursorColumn; }
    // Moves the keyboard's cursor, clamped to the board.
    void SetCursor(int row, int column);
    // Whether each square whose name changes is told to assistive technology at once. A run
    // that plays changes thousands a second, which a screen reader would answer with as many
    // queries, falling behind the keys: while not, the squares changed are noted, and each is
    // told once when reporting is set again.
    void SetReportingChanges(bool reporting);
    // While the board has the focus: the name of the square under the cursor if it has changed
    // since assistive technology was last told of it (the cursor moved there, or this said it),
    // so that a screen reader hears what a step did to the focused square. Empty otherwise.
    QString TakeCursorSquareChange();
    // While a new board shows its squares for the first time: their interfaces for assistive
    // technology are not ready yet, so that no square tells that it is showing. A board of 20 x 20
    // would send 400 such events, each of which a screen reader answers with queries of its
    // own, and which it ignores in the end; behind them, it would speak the keys pressed next
    // late, by a second and more while a run plays. The board's own showing is told.
    bool IntroducingSquares() const { return introducingSquares; }

signals:
    // A square was chosen: clicked, or under the cursor with Space or Enter.
    void squareChosen(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A click on a square puts the cursor there and chooses it; the click gives the board the
    // focus.
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The numbers in the band, where there is one.
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Square : std::uint8_t { Light, Dark, PieceOnLight, PieceOnDark };

    struct Ruling {
        int width = 0;
        int pad = 0;    // between a row's number and the squares
        int step = 1;   // of the numbers shown
        QFont font;     // theirs
        bool operator==(const Ruling&) const = default;
    };
    static Ruling RulerShape(int n, int tileSize, const QFont& font, bool beside);
    // Takes the band that the squares' size and the font give: the numbers move between it and
    // the edge squares.
    void UpdateRuler();
    // Draws the band's numbers with the band's top left corner at `origin`.
    void PaintRuler(QPainter& painter, QPoint origin) const;
    // The top left corner of the band, or of the squares where there is none.
    QPoint Origin() const;

    static bool IsLight(int row, int column) { return (row + column) % 2 == 0; }
    bool IsFixed(std::size_t index) const { return index < fixedSquares.size() && fixedSquares[index] != 0; }
    static bool IsPiece(Square square) { return square == Square::PieceOnLight || square == Square::PieceOnDark; }
    // The picture of `square` among `pictures`, or the board's own.
    static const QPixmap& Picture(const SquarePictures& pictures, Square square);
    const QPixmap& Picture(Square square) const { return Picture(pictures, square); }
    // What the piece picture on the light or the dark marble takes of its square, measured once
    // for each picture.
    std::shared_ptr<const TPieceRoom> PieceRoom(bool light);
    void Show(std::size_t index, Square square);
    void SetMark(int index, TTile::Mark mark);
    void SchedulePaint(std::size_t index);
    void Take(BoardMarks marks)
    {
        takenMarks = marks;
        cellsTaken = true;
        frameTimer.Request();
    }
    void ShowTakenCells();
    // A byte a square, non-zero where a piece is drawn.
    std::vector<std::uint8_t> ShownPieces() const;
    // Gives each tile the shade of the attacks on it, where the pieces or the marks changed.
    void UpdateShades();
    void PlaceTiles();
    void PaintPending();
    // Tells assistive technology, if any listens, that the square's name changed.
    void ReportSquareChanged(std::size_t index);
    // What the square's name is made of (SquareName), as a number that differs where the name
    // does.
    std::uint64_t NameParts(std::size_t index) const;
    void ShowCursor(bool shown);
    void ReportCursor();

    std::vector<TTile*> tiles;              // children of the view, row-major
    int colCount = 0;
    int rowCount = 0;
    std::vector<std::int32_t> shownCells;   // the cell last drawn on each tile; -1: none yet
    std::vector<Square> shownSquares;       // what each tile shows
    SquarePictures pictures;
    int tileSize = 0;
    Ruling ruler{-1, 0, 1, {}};  // none yet
    bool numbersBeside = false;
    struct MeasuredRoom {
        qint64 piece = 0;   // the cache keys of the pictures measured
        qint64 square = 0;
        std::shared_ptr<const TPieceRoom> room;
    };
    MeasuredRoom roomOnLight;
    MeasuredRoom roomOnDark;
    std::vector<std::size_t> unpainted;     // tiles with a picture not painted yet, each once
    std::vector<bool> paintPending;         // per tile: listed in unpainted
    std::vector<std::uint8_t> takenCells;   // from TakeCells, not drawn yet when cellsTaken
    BoardMarks takenMarks;
    bool cellsTaken = false;
    BoardMarks shownMarks;
    QString pieceName = QStringLiteral("piece");
    bool attackDiagonals = true;
    bool attacksShown = false;
    bool shadesStale = false;                 // pieces or marks changed since UpdateShades
    std::vector<std::uint32_t> attackersKey;  // per tile: which pieces attack it, hashed; 0: none
    int cursorRow = 0;
    int cursorColumn = 0;
    QString toldCursorSquare;  // the cursor's square's name as last told, while focused
    bool reportingChanges = true;
    bool introducingSquares = false;
    std::vector<bool> untold;  // per tile: its name changed while changes were not reported
    std::vector<std::uint64_t> toldParts;  // per tile: NameParts as last told
    std::vector<std::uint8_t> fixedSquares;  // per tile, or empty: its piece was set by hand
    TFrameTimer frameTimer{*this, [this] { PaintPending(); }};
};
