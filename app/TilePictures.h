#pragma once

#include <QPixmap>
#include <QString>

#include <array>

// A picture from the resources, in the double-density version ("@2x") where `ratio` needs it,
// so that it stays sharp there. Its size in device-independent pixels is the same either way.
QPixmap LoadPicture(const QString& path, qreal ratio);

// The pictures the board is drawn with: a light and a dark square, and a queen and a rook on
// each, at the size of the board's squares.
class TTilePictures {
public:
    enum Picture { LightSquare, DarkSquare, QueenOnLight, QueenOnDark, RookOnLight, RookOnDark, PictureCount };

    // Loads the pictures for a screen of `ratio` device pixels a pixel; throws when one is
    // missing from the resources.
    explicit TTilePictures(qreal ratio);

    // The square size of the pictures as drawn, in device-independent pixels.
    int NaturalSize() const { return naturalSize; }
    // Makes the pictures `size` pixels a side: at the natural size as they are; smaller, drawn
    // smoothly from the double-density pictures, so that the pieces stay crisp; larger than
    // those, with the pieces drawn at that size.
    void SetSize(int size);
    const QPixmap& operator[](Picture picture) const { return sized[picture]; }
    // The piece kind's pictures: on a light square, and on a dark one.
    const QPixmap& PieceOnLight(bool queens) const { return sized[queens ? QueenOnLight : RookOnLight]; }
    const QPixmap& PieceOnDark(bool queens) const { return sized[queens ? QueenOnDark : RookOnDark]; }

private:
    qreal ratio;
    int naturalSize = 0;
    std::array<QPixmap, PictureCount> natural;
    std::array<QPixmap, PictureCount> sized;
    int size = 0;
};
