#include "VisualBoard.h"

#include <QPainter>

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
    update();
}

void TTile::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture);
}

TVisualBoard::TVisualBoard(QWidget* owner) : QFrame(owner)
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
}

TVisualBoard::~TVisualBoard() = default;

QSize TVisualBoard::sizeHint() const
{
    return {colCount * tileSize, rowCount * tileSize};
}

void TVisualBoard::ArrangeTiles()
{
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < colCount; ++column) {
            TTile* tile = Tile(row, column);
            tile->move(column * tileSize, row * tileSize);
            tile->SetPicture(IsLight(row, column) ? lightSquare : darkSquare);
            tile->show();
        }
    }
}

void TVisualBoard::ShowCells(const std::uint8_t* cells)
{
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < colCount; ++column) {
            const auto index = std::size_t(row * colCount + column);
            const std::int32_t value = static_cast<std::int8_t>(cells[index]);
            if (value == shownCells[index])
                continue;
            shownCells[index] = value;
            const bool light = IsLight(row, column);
            tiles[index]->SetPicture(value != 0 ? (light ? pieceOnLight : pieceOnDark)
                                                : (light ? lightSquare : darkSquare));
        }
    }
}
