#include "VisualBoard.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <utility>

TTile::TTile(QWidget* parent) : QWidget(parent)
{
    // A tile covers its square completely with an opaque picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TTile::SetPicture(const QPixmap& picture)
{
    this->picture = picture;
    const QSize size = picture.deviceIndependentSize().toSize();
    if (this->size() != size)
        resize(size);
}

void TTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mark == Mark::Lifted) {
        // The piece on its square, faded into the empty square: the marble shows through the
        // piece alone, since both pictures hold the same marble.
        painter.drawPixmap(0, 0, underlay);
        painter.setOpacity(0.35);
        painter.drawPixmap(0, 0, picture);
        return;
    }
    painter.drawPixmap(0, 0, picture);
    if (mark == Mark::None)
        return;
    // A dark outside line keeps the frame clear on the light marble, a bright inside one on the
    // dark; both scale with the square, and the painter draws them at the screen's density.
    const QRectF square = QRectF(QPointF(0, 0), picture.deviceIndependentSize());
    const qreal width = std::max(2.0, square.width() / 12.0);
    const QColor colour = mark == Mark::Attacked ? QColor(230, 25, 25) : QColor(255, 176, 0);
    if (mark == Mark::Attacked)
        painter.fillRect(square, QColor(230, 25, 25, 70));
    painter.setPen(QPen(QColor(40, 0, 0), width / 2));
    painter.drawRect(square.adjusted(width / 4, width / 4, -width / 4, -width / 4));
    painter.setPen(QPen(colour, width));
    painter.drawRect(square.adjusted(width, width, -width, -width));
}

TVisualBoard::TVisualBoard(QWidget* owner) : TVisualBoard(owner, 0, 0, 0)
{
}

TVisualBoard::TVisualBoard(QWidget* owner, int rowCount, int colCount, int tileSize)
    : QFrame(owner), colCount(colCount), rowCount(rowCount), tileSize(tileSize)
{
    const auto count = std::size_t(rowCount) * std::size_t(colCount);
    tiles.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto* tile = new TTile(this);
        tile->hide();  // until ArrangeTiles gives it a place and a picture
        tiles.push_back(tile);
    }
    shownCells.assign(count, -1);
    shownSquares.assign(count, Square::Light);
    paintPending.assign(count, false);
    takenCells.assign(count, 0);
}

TVisualBoard::~TVisualBoard() = default;

QSize TVisualBoard::sizeHint() const
{
    return {colCount * tileSize, rowCount * tileSize};
}

void TVisualBoard::ArrangeTiles()
{
    // Cells taken before count as drawn before: what ArrangeTiles clears stays cleared.
    ShowTakenCells();
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < colCount; ++column) {
            const auto index = std::size_t(row * colCount + column);
            tiles[index]->move(column * tileSize, row * tileSize);
            Show(index, IsLight(row, column) ? Square::Light : Square::Dark);
            tiles[index]->show();
        }
    }
    ShowMarks({});
}

void TVisualBoard::ShowCells(const std::uint8_t* cells)
{
    cellsTaken = false;
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < colCount; ++column) {
            const auto index = std::size_t(row * colCount + column);
            const std::int32_t value = static_cast<std::int8_t>(cells[index]);
            if (value == shownCells[index])
                continue;
            shownCells[index] = value;
            const bool light = IsLight(row, column);
            Show(index, value != 0 ? (light ? Square::PieceOnLight : Square::PieceOnDark)
                                   : (light ? Square::Light : Square::Dark));
        }
    }
}

void TVisualBoard::ShowTakenCells()
{
    if (cellsTaken) {
        ShowCells(lentCells ? std::exchange(lentCells, nullptr) : takenCells.data());
        ShowMarks(takenMarks);
    }
}

void TVisualBoard::ShowMarks(BoardMarks marks)
{
    if (marks == shownMarks)
        return;
    SetMark(shownMarks.attacked, TTile::Mark::None);
    SetMark(shownMarks.attacker, TTile::Mark::None);
    SetMark(shownMarks.lifted, TTile::Mark::None);
    shownMarks = marks;
    SetMark(marks.attacked, TTile::Mark::Attacked);
    SetMark(marks.attacker, TTile::Mark::Attacker);
    SetMark(marks.lifted, TTile::Mark::Lifted);
}

void TVisualBoard::SetMark(int index, TTile::Mark mark)
{
    if (index < 0 || std::size_t(index) >= tiles.size())
        return;
    TTile* tile = tiles[std::size_t(index)];
    tile->SetMark(mark);
    if (mark == TTile::Mark::Lifted)
        tile->SetUnderlay(IsLight(index / colCount, index % colCount) ? lightSquare : darkSquare);
    SchedulePaint(std::size_t(index));
}

TVisualBoard::Snapshot TVisualBoard::Save()
{
    ShowTakenCells();
    Snapshot snapshot;
    snapshot.cells = shownCells;
    snapshot.squares.reserve(shownSquares.size());
    for (Square square : shownSquares)
        snapshot.squares.push_back(std::uint8_t(square));
    snapshot.marks = shownMarks;
    return snapshot;
}

// Each tile gets back the kind of picture it showed, so that the board looks as it did, also
// where an ArrangeTiles had emptied squares that the cells still hold pieces on.
void TVisualBoard::Restore(const Snapshot& snapshot)
{
    if (snapshot.squares.size() != tiles.size())
        return;
    cellsTaken = false;
    shownCells = snapshot.cells;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const auto square = Square(snapshot.squares[index]);
        if (square != shownSquares[index])
            Show(index, square);
    }
    ShowMarks(snapshot.marks);
}

void TVisualBoard::Retile(int tileSize)
{
    ShowTakenCells();
    this->tileSize = tileSize;
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < colCount; ++column) {
            const auto index = std::size_t(row * colCount + column);
            tiles[index]->move(column * tileSize, row * tileSize);
            Show(index, shownSquares[index]);
        }
    }
    updateGeometry();
}

const QPixmap& TVisualBoard::Picture(Square square) const
{
    switch (square) {
    case Square::Light:
        return lightSquare;
    case Square::Dark:
        return darkSquare;
    case Square::PieceOnLight:
        return pieceOnLight;
    default:
        return pieceOnDark;
    }
}

void TVisualBoard::Show(std::size_t index, Square square)
{
    shownSquares[index] = square;
    tiles[index]->SetPicture(Picture(square));
    SchedulePaint(index);
}

void TVisualBoard::SchedulePaint(std::size_t index)
{
    if (!paintPending[index]) {
        paintPending[index] = true;
        unpainted.push_back(index);
    }
    frameTimer.Request();
}

// Tiles are opaque, so a repaint of the board's area would not reach them: each is painted
// on its own.
void TVisualBoard::PaintPending()
{
    ShowTakenCells();
    for (std::size_t index : unpainted) {
        paintPending[index] = false;
        tiles[index]->update();
    }
    unpainted.clear();
}

void TVisualBoard::Flush()
{
    frameTimer.Cancel();
    ShowTakenCells();
    if (unpainted.empty())
        return;
    // All changed tiles in one paint and one flush to the screen, rather than one each.
    PaintPending();
    QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
}
