#include "TilePictures.h"

#include "PieceDrawing.h"

#include <stdexcept>
#include <string>

namespace {

// The resource name of each picture, by TTilePictures::Picture.
const char* const pictureNames[TTilePictures::PictureCount] = {
    "light-square", "dark-square", "queen-on-light", "queen-on-dark", "rook-on-light", "rook-on-dark",
};

QString TilePath(const char* name)
{
    return QStringLiteral(":/tiles/%1.png").arg(QLatin1String(name));
}

QPixmap LoadTile(const char* name, qreal ratio)
{
    QPixmap picture = LoadPicture(TilePath(name), ratio);
    if (picture.isNull())
        throw std::runtime_error(std::string("The picture ") + name + " is missing.");
    return picture;
}

}  // namespace

QPixmap LoadPicture(const QString& path, qreal ratio)
{
    if (ratio > 1.0) {
        QString doubled = path;
        doubled.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
        QPixmap picture(doubled);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QPixmap(path);
}

TTilePictures::TTilePictures(qreal ratio) : ratio(ratio)
{
    for (int picture = 0; picture < PictureCount; ++picture)
        natural[std::size_t(picture)] = LoadTile(pictureNames[picture], ratio);
    // The wood square's width is the size the squares are drawn at.
    naturalSize = int(LoadTile("wood-square", ratio).deviceIndependentSize().width());
}

void TTilePictures::SetSize(int newSize)
{
    if (newSize == size)
        return;
    const int pixels = qRound(newSize * ratio);
    for (int picture = 0; picture < PictureCount; ++picture) {
        QPixmap& made = sized[std::size_t(picture)];
        if (newSize == naturalSize) {
            made = natural[std::size_t(picture)];
            continue;
        }
        const QPixmap doubled = LoadPicture(TilePath(pictureNames[picture]), 2.0);
        made = doubled.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        made.setDevicePixelRatio(ratio);
    }
    // Larger than the largest pictures, the pieces are drawn anew at the square's size rather
    // than enlarged; the marble under them is enlarged, which its soft grain bears.
    if (pixels > LoadPicture(TilePath(pictureNames[LightSquare]), 2.0).width()) {
        for (const bool queens : {true, false}) {
            for (const bool dark : {false, true}) {
                const Picture square = dark ? DarkSquare : LightSquare;
                const Picture piece = queens ? (dark ? QueenOnDark : QueenOnLight) : (dark ? RookOnDark : RookOnLight);
                QImage marble = sized[square].toImage();
                marble.setDevicePixelRatio(1.0);  // drawn in device pixels
                QPixmap drawn = QPixmap::fromImage(PieceOn(marble, queens, dark));
                drawn.setDevicePixelRatio(ratio);
                sized[piece] = drawn;
            }
        }
    }
    size = newSize;
}
