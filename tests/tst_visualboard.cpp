#include "BoardPictures.h"

#include <QApplication>
#include <QMap>
#include <QTest>

#include <memory>
#include <vector>

namespace {

QPixmap Picture(QColor colour)
{
    QPixmap picture(40, 40);
    picture.fill(colour);
    return picture;
}

bool Shows(const TTile* tile, const QPixmap& picture)
{
    return tile->Picture().cacheKey() == picture.cacheKey();
}

}  // namespace

class TestVisualBoard : public QObject {
    Q_OBJECT

private slots:
    void arrangeTiles_data();
    void arrangeTiles();
    void plainViewHasNoTiles();
    void firstShowCellsGivesEveryTileAPicture();
    void unchangedCellsAreNotRedrawn();
    void piecePictureBySquare();
    void anyNonZeroCellIsAPiece();
    void arrangeTilesKeepsWhatWasShown();
    void newPicturesOnlyOnChangedSquares();
    void changedTilesArePainted();
    void attacksShaded_data();
    void attacksShaded();
    void numbersFollowThePiece();

private:
    // A shown 4 x 4 view, arranged, with the four pictures below.
    std::unique_ptr<TVisualBoard> ArrangedView(int n = 4);
    void SetPictures(TVisualBoard& view);

    QWidget parent;
    QPixmap light = Picture(Qt::white), dark = Picture(Qt::darkGreen);
    QPixmap pieceOnLight = Picture(Qt::yellow), pieceOnDark = Picture(Qt::red);
};

void TestVisualBoard::SetPictures(TVisualBoard& view)
{
    view.SetLightSquare(light);
    view.SetDarkSquare(dark);
    view.SetPieceOnLight(pieceOnLight);
    view.SetPieceOnDark(pieceOnDark);
}

std::unique_ptr<TVisualBoard> TestVisualBoard::ArrangedView(int n)
{
    auto view = std::make_unique<TVisualBoard>(&parent, n, n, 40);
    view->resize(view->sizeHint());  // as wide as its squares, which then start at its left
    SetPictures(*view);
    view->ArrangeTiles();
    return view;
}

void TestVisualBoard::arrangeTiles_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("1 x 1") << 1;
    QTest::newRow("8 x 8") << 8;
    QTest::newRow("20 x 20") << 20;
}

void TestVisualBoard::arrangeTiles()
{
    QFETCH(int, n);
    auto view = ArrangedView(n);
    QCOMPARE(view->RowCount(), n);
    QCOMPARE(view->ColCount(), n);
    QCOMPARE(view->findChildren<TTile*>().size(), qsizetype(n) * n);

    QRect covered;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const TTile* tile = view->Tile(row, column);
            QCOMPARE(tile->parentWidget(), view.get());
            QCOMPARE(tile->geometry(), QRect(column * 40, row * 40, 40, 40));
            QVERIFY(Shows(tile, (row + column) % 2 == 0 ? light : dark));
            covered |= tile->geometry();
        }
    }
    QCOMPARE(covered, QRect(0, 0, n * 40, n * 40));
    QVERIFY(Shows(view->Tile(n - 1, n - 1), light));  // the bottom-right square is light too
}

void TestVisualBoard::plainViewHasNoTiles()
{
    TVisualBoard view(&parent);
    SetPictures(view);
    view.ArrangeTiles();
    const std::uint8_t cell = 1;
    view.ShowCells(&cell);
    QCOMPARE(view.RowCount(), 0);
    QCOMPARE(view.ColCount(), 0);
    QVERIFY(view.findChildren<TTile*>().isEmpty());
}

void TestVisualBoard::firstShowCellsGivesEveryTileAPicture()
{
    auto view = ArrangedView();
    // Pictures set after ArrangeTiles show wherever ShowCells draws, empty squares included.
    const QPixmap newLight = Picture(Qt::lightGray), newDark = Picture(Qt::black);
    view->SetLightSquare(newLight);
    view->SetDarkSquare(newDark);
    const std::vector<std::uint8_t> empty(16, 0);
    view->ShowCells(empty.data());
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            QVERIFY(Shows(view->Tile(row, column), (row + column) % 2 == 0 ? newLight : newDark));
}

void TestVisualBoard::unchangedCellsAreNotRedrawn()
{
    auto view = ArrangedView();
    std::vector<std::uint8_t> cells(16, 0);
    cells[0] = 1;
    view->ShowCells(cells.data());
    const QPixmap marker = Picture(Qt::blue);
    view->SetLightSquare(marker);
    view->SetDarkSquare(marker);
    view->SetPieceOnLight(marker);
    view->ShowCells(cells.data());
    for (const TTile* tile : view->findChildren<TTile*>())
        QVERIFY(!Shows(tile, marker));
}

void TestVisualBoard::piecePictureBySquare()
{
    auto view = ArrangedView();
    std::vector<std::uint8_t> cells(16, 0);
    cells[0] = 1;  // (0,0), light
    cells[1] = 1;  // (0,1), dark
    view->ShowCells(cells.data());
    QVERIFY(Shows(view->Tile(0, 0), pieceOnLight));
    QVERIFY(Shows(view->Tile(0, 1), pieceOnDark));
    QVERIFY(Shows(view->Tile(1, 0), dark));
    QVERIFY(Shows(view->Tile(1, 1), light));

    cells[1] = 0;  // the piece leaves: the empty square returns
    view->ShowCells(cells.data());
    QVERIFY(Shows(view->Tile(0, 1), dark));
}

void TestVisualBoard::anyNonZeroCellIsAPiece()
{
    auto view = ArrangedView();
    std::vector<std::uint8_t> cells(16, 0);
    cells[5] = 2;
    view->ShowCells(cells.data());
    QVERIFY(Shows(view->Tile(1, 1), pieceOnLight));
    // 2 -> 1 is a change: the tile is given the piece picture again, now the new one.
    const QPixmap newPiece = Picture(Qt::magenta);
    view->SetPieceOnLight(newPiece);
    cells[5] = 1;
    view->ShowCells(cells.data());
    QVERIFY(Shows(view->Tile(1, 1), newPiece));
}

void TestVisualBoard::arrangeTilesKeepsWhatWasShown()
{
    // As when the piece kind is switched in the middle of a run: pieces that stay put are not
    // redrawn, so they stay invisible until they move.
    auto view = ArrangedView();
    std::vector<std::uint8_t> cells(16, 0);
    cells[0] = 1;
    cells[6] = 1;
    view->ShowCells(cells.data());
    view->ArrangeTiles();
    view->ShowCells(cells.data());
    QVERIFY(Shows(view->Tile(0, 0), light));
    QVERIFY(Shows(view->Tile(1, 2), dark));

    cells[6] = 0;
    cells[7] = 1;  // the piece of row 1 moves one square right
    view->ShowCells(cells.data());
    QVERIFY(Shows(view->Tile(0, 0), light));
    QVERIFY(Shows(view->Tile(1, 2), dark));
    QVERIFY(Shows(view->Tile(1, 3), pieceOnLight));
}

void TestVisualBoard::newPicturesOnlyOnChangedSquares()
{
    auto view = ArrangedView();
    std::vector<std::uint8_t> cells(16, 0);
    cells[0] = 1;
    view->ShowCells(cells.data());
    const QPixmap rookOnLight = Picture(Qt::cyan), rookOnDark = Picture(Qt::darkCyan);
    view->SetPieceOnLight(rookOnLight);
    view->SetPieceOnDark(rookOnDark);
    cells[5] = 1;
    view->ShowCells(cells.data());
    QVERIFY(Shows(view->Tile(0, 0), pieceOnLight));
    QVERIFY(Shows(view->Tile(1, 1), rookOnLight));
}

void TestVisualBoard::changedTilesArePainted()
{
    // Guards against tiles that take a picture and are never painted: the board paints them at
    // the next frame, or at once when flushed.
    struct PaintCounter : QObject {
        QMap<QObject*, int> paints;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            paints[object] += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    parent.resize(200, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    auto view = ArrangedView();
    view->resize(160, 160);
    view->show();
    QTest::qWait(50);
    qApp->installEventFilter(&counter);

    std::vector<std::uint8_t> cells(16, 0);
    cells[5] = 1;
    view->ShowCells(cells.data());
    QTRY_VERIFY(counter.paints.value(view->Tile(1, 1)) > 0);

    cells[6] = 1;
    view->ShowCells(cells.data());
    view->Flush();
    QVERIFY(counter.paints.value(view->Tile(1, 2)) > 0);
    qApp->removeEventFilter(&counter);
    parent.hide();
}

QTEST_MAIN(TestVisualBoard)
void TestVisualBoard::attacksShaded_data()
{
    QTest::addColumn<bool>("queens");
    QTest::addColumn<int>("attacker");
    QTest::addColumn<QString>("shades");
    QTest::addColumn<QString>("secondRowSecondSquare");
    // Pieces at 1,1 and 3,1: each stands in the way of the other's column beyond it.
    QTest::newRow("queens") << true << -1 << "Q/// //.. Q/// //./"
                            << "Row 2, column 2: empty, attacked by 1,1 and 3,1";
    QTest::newRow("rooks") << false << -1 << "Q/// /... Q/// /..." << "Row 2, column 2: empty";
    QTest::newRow("queens, 1,1 attacking") << true << 0 << "Qxxx xx.. Q/x/ //.x"
                                           << "Row 2, column 2: empty, attacked by 1,1 and 3,1";
}

void TestVisualBoard::attacksShaded()
{
    QFETCH(bool, queens);
    QFETCH(int, attacker);
    QFETCH(QString, shades);
    QFETCH(QString, secondRowSecondSquare);
    auto view = ArrangedView();
    view->SetAttackDiagonals(queens);
    view->ShowAttacks(true);
    std::vector<std::uint8_t> cells(16, 0);
    cells[0] = cells[8] = 1;
    view->ShowCells(cells.data());
    view->ShowMarks({attacker < 0 ? -1 : 8, attacker, -1});
    QCOMPARE(ShadesOf(*view), shades);
    QCOMPARE(view->SquareName(1, 1), secondRowSecondSquare);
    // Painted over the marble of an attacked square, not of another; 2,2 and 1,3 are light and
    // carry no numbers.
    const auto drawn = [&](int row, int column) {
        return view->Tile(row, column)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage marble = light.toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(drawn(2, 2) != marble);
    QCOMPARE(drawn(1, 3), marble);
    // A piece's own square is not shaded, though the other piece attacks it: it looks as with
    // the attacks not shown.
    const QImage firstPiece = drawn(0, 0), secondPiece = drawn(2, 0);

    view->ShowAttacks(false);
    QCOMPARE(ShadesOf(*view), QStringLiteral("Q... .... Q... ...."));
    QCOMPARE(view->SquareName(1, 1), QStringLiteral("Row 2, column 2: empty"));
    QCOMPARE(drawn(2, 2), marble);
    QCOMPARE(drawn(0, 0), firstPiece);
    QCOMPARE(drawn(2, 0), secondPiece);
}

void TestVisualBoard::numbersFollowThePiece()
{
    // An edge square's number is placed anew as a piece comes and goes, however often the square
    // was painted before: left out beside a piece that leaves it no room, back once the square
    // is empty, as on a square painted first so.
    const auto painted = [](TVisualBoard& view) {
        return view.Tile(0, 1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    std::vector<std::uint8_t> empty(16, 0), piece(16, 0);
    piece[1] = 1;  // (0,1): the top row's, with its column's number
    auto first = ArrangedView();
    first->ShowCells(empty.data());
    const QImage withoutPiece = painted(*first);
    first->ShowCells(piece.data());
    const QImage withPiece = painted(*first);
    auto fresh = ArrangedView();
    fresh->ShowCells(piece.data());
    QCOMPARE(withPiece, painted(*fresh));
    fresh->ShowCells(empty.data());
    QCOMPARE(withoutPiece, painted(*fresh));
}

#include "tst_visualboard.moc"
