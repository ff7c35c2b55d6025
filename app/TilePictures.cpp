#include "TilePictures.h"

#include "PieceDrawing.h"

#include <QCoreApplication>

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
        throw std::runtime_error(
                QCoreApplication::translate("TTilePictures", "The picture %1 is missing.")
                        .arg(QLatin1String(name))
                        .toStdString());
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
    // Larger than the double-density pictures, the pieces are drawn anew at the square's size
    // rather than enlarged; the marble under them is enlarged, which its soft grain bears.
    const bool drawPieces = pixels > 2 * naturalSize;
    // The squares come first: a piece drawn anew stands on its square's picture.
    static_assert(LightSquare == 0 && DarkSquare == 1);
    for (int picture = 0; picture < PictureCount; ++picture) {
        QPixmap& made = sized[std::size_t(picture)];
        // At the natural size the pictures loaded serve, up to the density they were made for.
        if (newSize == naturalSize && ratio <= natural[std::size_t(picture)].devicePixelRatio()) {
            made = natural[std::size_t(picture)];
            continue;
        }
        if (drawPieces && picture > DarkSquare) {
            const bool queens = picture == QueenOnLight || picture == QueenOnDark;
            const bool dark = picture == QueenOnDark || picture == RookOnDark;
            QImage marble = sized[dark ? DarkSquare : LightSquare].toImage();
            marble.setDevicePixelRatio(1.0);  // drawn in device pixels
            made = QPixmap::fromImage(PieceOn(marble, queens, dark));
        } else {
            const QPixmap doubled = LoadPicture(TilePath(pictureNames[picture]), 2.0);
            made = doubled.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        made.setDevicePixelRatio(ratio);
    }
    size = newSize;
}
