#include "PieceDrawing.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <utility>

namespace {

// Dark enough for 3:1 and more against the light marble, and wide enough that a whole pixel of it
// runs round the piece; the halo (see PieceOn) does the same on the dark marble.
const QColor outline(30, 28, 26);
constexpr double outlineWidth = 2.0;
const QColor halo(250, 247, 236);
const QColor gold(214, 170, 44);
const QColor ballYellow(255, 221, 40);

QLinearGradient Ivory(double left, double right)
{
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0.0, QColor(226, 224, 216));
    gradient.setColorAt(0.35, QColor(255, 255, 255));
    gradient.setColorAt(1.0, QColor(196, 194, 186));
    return gradient;
}

// A soft shadow under a piece, so that it stands on the square.
void Shadow(QPainter& painter, const QRectF& area)
{
    QRadialGradient shade(area.center(), area.width() / 2);
    shade.setColorAt(0.0, QColor(0, 0, 0, 90));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(area);
}

// A white queen: a crown of five points with yellow balls on the tips and a gold band at its base.
void Queen(QPainter& painter)
{
    const QPointF tips[] = {{6.5, 12.5}, {13, 9}, {20, 7}, {27, 9}, {33.5, 12.5}};

    QPainterPath crown;
    crown.moveTo(10, 29);
    crown.lineTo(tips[0]);
    crown.lineTo(14.5, 21);
    crown.lineTo(tips[1]);
    crown.lineTo(18, 19.5);
    crown.lineTo(tips[2]);
    crown.lineTo(22, 19.5);
    crown.lineTo(tips[3]);
    crown.lineTo(25.5, 21);
    crown.lineTo(tips[4]);
    crown.lineTo(30, 29);
    crown.closeSubpath();
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Ivory(6, 34));
    painter.drawPath(crown);

    // The gold band and the foot.
    QLinearGradient band(0, 27, 0, 33);
    band.setColorAt(0.0, gold.lighter(135));
    band.setColorAt(0.5, gold);
    band.setColorAt(1.0, gold.darker(140));
    painter.setBrush(band);
    painter.drawRoundedRect(QRectF(9.5, 27.5, 21, 5), 1.5, 1.5);
    painter.setBrush(Ivory(8, 32));
    painter.drawRoundedRect(QRectF(8, 32.5, 24, 3), 1.2, 1.2);

    for (const QPointF& tip : tips) {
        QRadialGradient ball(tip - QPointF(0.6, 0.6), 2.6);
        ball.setColorAt(0.0, QColor(255, 250, 200));
        ball.setColorAt(0.6, ballYellow);
        ball.setColorAt(1.0, QColor(196, 150, 0));
        painter.setBrush(ball);
        painter.drawEllipse(tip, 2.3, 2.3);
    }
}

// A white rook: a tower with a battlement top.
void Rook(QPainter& painter)
{
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Ivory(8, 32));

    QPainterPath tower;
    // Battlements: three merlons with two gaps.
    tower.moveTo(10.5, 6.5);
    for (const auto& [left, right] : {std::pair{10.5, 15.0}, {17.75, 22.25}, {25.0, 29.5}}) {
        tower.lineTo(left, 6.5);
        tower.lineTo(right, 6.5);
        tower.lineTo(right, 10.5);
        if (right < 29)
            tower.lineTo(right + 2.75, 10.5);
    }
    tower.lineTo(29.5, 13.5);
    tower.lineTo(26.5, 15.5);
    tower.lineTo(27.5, 28.5);
    tower.lineTo(12.5, 28.5);
    tower.lineTo(13.5, 15.5);
    tower.lineTo(10.5, 13.5);
    tower.closeSubpath();
    painter.drawPath(tower);

    // The collar under the battlements and the two steps of the base.
    painter.drawLine(QPointF(13.5, 15.5), QPointF(26.5, 15.5));
    painter.drawRoundedRect(QRectF(10.5, 28.5, 19, 3.5), 1, 1);
    painter.drawRoundedRect(QRectF(8.5, 32, 23, 3.5), 1.2, 1.2);
}

struct Piece {
    void (*draw)(QPainter&);
    QRectF shadow;  // under the piece, in the 40 x 40 square
};
const Piece queen{Queen, QRectF(7, 31, 28, 7)};
const Piece rook{Rook, QRectF(7, 31, 26, 7)};

}  // namespace

QImage PieceOn(const QImage& square, bool queens, bool darkSquare)
{
    const Piece& piece = queens ? queen : rook;
    const double scale = square.width() / 40.0;
    QImage figure(square.size(), QImage::Format_ARGB32_Premultiplied);
    figure.fill(Qt::transparent);
    {
        QPainter painter(&figure);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        piece.draw(painter);
    }
    // The figure's shape, widened in every direction by the halo's width, in the halo's colour.
    QImage ring(square.size(), QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    if (darkSquare) {
        QPainter painter(&ring);
        const double width = 1.2 * scale;
        for (int step = 0; step < 16; ++step) {
            const double angle = step * M_PI / 8;
            painter.drawImage(QPointF(width * std::cos(angle), width * std::sin(angle)), figure);
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(ring.rect(), halo);
    }
    QImage image = square.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    Shadow(painter, piece.shadow);
    painter.resetTransform();
    painter.drawImage(0, 0, ring);
    painter.drawImage(0, 0, figure);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

