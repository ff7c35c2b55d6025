#include "VisualBoard.h"

#include <QPainter>

#include <algorithm>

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
    QPainter(this).drawPixmap(0, 0, picture);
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

void TVisualBoard::TakeCells(const std::uint8_t* cells)
{
    std::copy_n(cells, takenCells.size(), takenCells.begin());
    cellsTaken = true;
    frameTimer.Request();
}

void TVisualBoard::ShowTakenCells()
{
    if (cellsTaken)
        ShowCells(takenCells.data());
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
    for (std::size_t index : unpainted) {
        paintPending[index] = false;
        tiles[index]->repaint();
    }
    unpainted.clear();
}
