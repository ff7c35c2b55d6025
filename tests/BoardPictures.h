#pragma once

#include "VisualBoard.h"

#include <QApplication>
#include <QImage>
#include <QStringList>

// The picture a tile of the board holds, in a form that compares by its pixels.
inline QImage TilePicture(const TVisualBoard* view, int row, int column)
{
    return view->Tile(row, column)->Picture().toImage().convertToFormat(QImage::Format_RGB32);
}

// A tile picture from the resources as the board should show it on this screen: the double-size
// one on a screen of double density.
inline QImage Resource(const char* name)
{
    const bool doubled = qApp->devicePixelRatio() > 1;
    QImage picture = QImage(QStringLiteral(":/tiles/%1%2.png").arg(QLatin1String(name), doubled ? "@2x" : ""))
                             .convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    return picture;
}

// A board's rows as text, a character a square: 'Q' a piece, '.' an empty square, '/' one a
// piece attacks, 'x' one on a line of the attacker.
inline QString ShadesOf(const TVisualBoard& view)
{
    QStringList rows;
    for (int row = 0; row < view.RowCount(); ++row) {
        QString text;
        for (int column = 0; column < view.ColCount(); ++column) {
            const TTile* tile = view.Tile(row, column);
            const bool piece = !view.SquareName(row, column).contains(QLatin1String("empty"));
            text += piece ? u'Q' : tile->GetShade() == TTile::Shade::None ? u'.'
                                 : tile->GetShade() == TTile::Shade::Attacked ? u'/' : u'x';
        }
        rows << text;
    }
    return rows.join(u' ');
}
