#include "VisualBoard.h"

#include "Attacks.h"
#include "CountText.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>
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
    Paint(painter, cursorShown);
}

void TTile::Paint(QPainter& painter, bool withCursor, const QPixmap* otherPicture, const QPixmap* otherUnderlay) const
{
    const QPixmap& shown = otherPicture ? *otherPicture : picture;
    // The numbers in the tile's font, on any device.
    painter.setFont(font());
    const QRectF square = QRectF(QPointF(0, 0), shown.deviceIndependentSize());
    if (mark == Mark::Lifted) {
        // The piece on its square, faded into the empty square: the marble shows through the
        // piece alone, since both pictures hold the same marble.
        painter.drawPixmap(0, 0, otherUnderlay ? *otherUnderlay : underlay);
        painter.setOpacity(0.35);
        painter.drawPixmap(0, 0, shown);
        painter.setOpacity(1.0);
    } else {
        painter.drawPixmap(0, 0, shown);
        PaintShade(painter, square, shade);
        PaintMark(painter, square);
    }
    PaintCoordinates(painter, square);
    if (withCursor)
        PaintCursor(painter, square);
}

// Blue, unlike any mark: a dark line with a light one inside it, so that it shows on either
// marble, drawn just inside the band where a collision's marks lie, so that both stay seen.
void TTile::PaintCursor(QPainter& painter, const QRectF& square) const
{
    const qreal inset = MarkBand(square);
    const qreal width = std::max(2.0, square.width() / 16.0);
    const QRectF ring = square.adjusted(inset, inset, -inset, -inset);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 40, 110), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(ring.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter.setPen(QPen(QColor(90, 180, 255), width / 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(ring.adjusted(width * 1.25, width * 1.25, -width * 1.25, -width * 1.25));
}

qreal TTile::MarkWidth(const QRectF& square)
{
    return std::max(2.0, square.width() / 12.0);
}

// Stripes of a dark core between light edges, each opaque enough to stand 3:1 against its
// marble (the core on the light, the edges on the dark), told apart from the marble and from
// each other by their pattern rather than by their colour: one way for an attacked square, both
// ways and darker on the attacker's lines.
void TTile::PaintShade(QPainter& painter, const QRectF& square, Shade shade)
{
    if (shade == Shade::None)
        return;
    // Stroking the stripes costs far more than drawing a picture: each kind is drawn once for a
    // size and density, and the squares draw that picture.
    const bool strong = shade == Shade::AttackerLine;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QString key = QStringLiteral("tarnwick-shade-%1-%2x%3@%4")
                                .arg(int(strong))
                                .arg(square.width())
                                .arg(square.height())
                                .arg(ratio);
    QPixmap stripes;
    if (!QPixmapCache::find(key, &stripes)) {
        stripes = QPixmap((square.size() * ratio).toSize());
        stripes.setDevicePixelRatio(ratio);
        stripes.fill(Qt::transparent);
        const QRectF area(QPointF(0, 0), square.size());
        // A core and edges of a pixel and a half and a pixel at least, which smoothing leaves
        // whole: dark on the light marble, light on the dark; the stripes apart by more than
        // twice their width, so that the marble shows between them on small squares too.
        const qreal core = std::max(1.5, area.width() / 26.0);
        const qreal edged = core + 2 * std::max(1.0, core * 0.6);
        const qreal gap = std::max(area.width() / 4.0, edged * 2.5);
        QPainterPath lines;
        for (qreal offset = -area.height() + gap / 2; offset < area.width(); offset += gap) {
            lines.moveTo(offset, area.bottom());
            lines.lineTo(offset + area.height(), area.top());
            if (strong) {
                lines.moveTo(offset, area.top());
                lines.lineTo(offset + area.height(), area.bottom());
            }
        }
        QPainter drawing(&stripes);
        drawing.setRenderHint(QPainter::Antialiasing);
        drawing.fillRect(area, QColor(10, 20, 60, strong ? 45 : 30));
        drawing.setPen(QPen(QColor(240, 244, 255, strong ? 230 : 210), edged, Qt::SolidLine, Qt::FlatCap));
        drawing.drawPath(lines);
        drawing.setPen(QPen(QColor(10, 20, 60, strong ? 255 : 235), core, Qt::SolidLine, Qt::FlatCap));
        drawing.drawPath(lines);
        drawing.end();
        QPixmapCache::insert(key, stripes);
    }
    painter.drawPixmap(square.topLeft(), stripes);
}

// A dark outside line keeps a mark clear on the light marble, a bright inside one on the dark;
// both scale with the square, and the painter draws them at the screen's density. The attacked
// piece's frame runs all round and tints the square; the attacker's is four corner brackets, so
// that the two differ in shape as well as colour.
void TTile::PaintMark(QPainter& painter, const QRectF& square) const
{
    if (mark == Mark::Next) {
        PaintNextArrow(painter, square);
        return;
    }
    if (mark == Mark::Hint) {
        PaintHintRing(painter, square);
        return;
    }
    if (mark != Mark::Attacked && mark != Mark::Attacker)
        return;
    const qreal width = MarkWidth(square);
    const QRectF outer = square.adjusted(width / 4, width / 4, -width / 4, -width / 4);
    const QRectF inner = square.adjusted(width, width, -width, -width);
    if (mark == Mark::Attacked) {
        painter.fillRect(square, QColor(230, 25, 25, 70));
        painter.setPen(QPen(QColor(40, 0, 0), width / 2));
        painter.drawRect(outer);
        painter.setPen(QPen(QColor(230, 25, 25), width));
        painter.drawRect(inner);
        return;
    }
    const auto brackets = [&](const QRectF& frame, qreal penWidth) {
        const qreal arm = square.width() / 3;
        QPainterPath path;
        for (const QPointF& corner : {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()}) {
            const qreal dx = corner.x() < frame.center().x() ? arm : -arm;
            const qreal dy = corner.y() < frame.center().y() ? arm : -arm;
            path.moveTo(corner + QPointF(dx, 0));
            path.lineTo(corner);
            path.lineTo(corner + QPointF(0, dy));
        }
        painter.setPen(QPen(painter.pen().color(), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPath(path);
    };
    painter.setPen(QColor(40, 20, 0));
    brackets(outer, width / 2);
    painter.setPen(QColor(255, 176, 0));
    brackets(inner, width);
}

// An arrow along the square's right edge, pointing on to the next column: violet with a light
// rim and a dark outline, so that it shows on either marble and over the piece's edge, unlike any
// collision mark in shape.
void TTile::PaintNextArrow(QPainter& painter, const QRectF& square)
{
    const qreal length = square.width() * 0.34, half = square.height() * 0.17;
    const qreal tip = square.right() - MarkBand(square) / 2;
    const qreal middle = square.center().y();
    const qreal shaft = half * 0.45;
    QPainterPath arrow;
    arrow.moveTo(tip, middle);
    arrow.lineTo(tip - length * 0.55, middle - half);
    arrow.lineTo(tip - length * 0.55, middle - shaft);
    arrow.lineTo(tip - length, middle - shaft);
    arrow.lineTo(tip - length, middle + shaft);
    arrow.lineTo(tip - length * 0.55, middle + shaft);
    arrow.lineTo(tip - length * 0.55, middle + half);
    arrow.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = std::max(1.0, square.width() / 40.0);
    painter.setPen(QPen(QColor(25, 0, 45), 3 * width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    painter.setPen(QPen(QColor(255, 255, 255), 1.5 * width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(150, 60, 220));
    painter.drawPath(arrow);
    painter.restore();
}

// A ring in the middle of the empty square: green with a dark outline and a light rim, so that it
// shows on either marble, round where every collision mark is square-cornered.
void TTile::PaintHintRing(QPainter& painter, const QRectF& square)
{
    const qreal width = MarkWidth(square);
    const qreal radius = square.width() * 0.28;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 40, 10), 2.2 * width));
    painter.drawEllipse(square.center(), radius, radius);
    painter.setPen(QPen(QColor(240, 255, 240), 1.5 * width));
    painter.drawEllipse(square.center(), radius, radius);
    painter.setPen(QPen(QColor(20, 170, 60), width));
    painter.drawEllipse(square.center(), radius, radius);
    painter.restore();
}

TPieceRoom::TPieceRoom(const QPixmap& piece, const QPixmap& square)
    : width(piece.width()), height(piece.height()), ratio(piece.devicePixelRatio())
{
    const QImage drawn = piece.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage empty = square.toImage().convertToFormat(QImage::Format_RGB32);
    counts.assign(std::size_t(width + 1) * std::size_t(height + 1), 0);
    const auto at = [this](int x, int y) -> int& { return counts[std::size_t(y) * std::size_t(width + 1) + std::size_t(x)]; };
    for (int y = 0; y < height; ++y) {
        const auto* pieceLine = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* squareLine = empty.size() == drawn.size() ? reinterpret_cast<const QRgb*>(empty.constScanLine(y)) : nullptr;
        int inLine = 0;
        for (int x = 0; x < width; ++x) {
            inLine += !squareLine || pieceLine[x] != squareLine[x];
            at(x + 1, y + 1) = at(x + 1, y) + inLine;
        }
    }
}

bool TPieceRoom::IsFree(const QRectF& rect) const
{
    // Every device pixel that the rectangle touches, in part or whole.
    const QRect touched = QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect() & QRect(0, 0, width, height);
    if (touched.isEmpty())
        return true;
    const auto at = [this](int x, int y) { return counts[std::size_t(y) * std::size_t(width + 1) + std::size_t(x)]; };
    const int left = touched.left(), top = touched.top(), right = touched.right() + 1, bottom = touched.bottom() + 1;
    return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top) == 0;
}

namespace {

// The smallest numbers that still read at a glance; empty squares show them no smaller.
constexpr int smallestNumber = 8;

// The numbers' pixel size on an empty edge square `width` pixels wide, unbounded below.
qreal NumberInside(qreal width)
{
    return width * 0.28;
}

// The plate of `text` in `font`, in the `corner` (top right or bottom left) of `square`: the
// digits' own box with a rim round it, on whole pixels. `baseline`: where the text is drawn from.
QRectF NumberPlate(const QFont& font, const QString& text, const QRectF& square, Qt::Corner corner, QPointF& baseline)
{
    const QRectF digits = QFontMetricsF(font).tightBoundingRect(text);
    const qreal rim = std::max(1.0, std::round(square.width() / 40.0));
    QRectF plate(0, 0, std::ceil(digits.width()) + 2 * rim, std::ceil(digits.height()) + 2 * rim);
    if (corner == Qt::TopRightCorner)
        plate.moveTopRight(square.topRight());
    else
        plate.moveBottomLeft(square.bottomLeft());
    // The digits in the middle of the plate.
    baseline = plate.center() - digits.center();
    return plate;
}

}  // namespace

// In the other marble's colour, on a small plate of the square's own, so that it reads on either
// marble and over its grain. Beside a piece the number takes the largest size, up to its size on
// an empty square, whose plate leaves the piece whole.
void TTile::PaintCoordinates(QPainter& painter, const QRectF& square) const
{
    if (columnNumber == 0 && rowNumber == 0)
        return;
    QFont font = painter.font();
    font.setBold(true);
    const int largest = std::max(smallestNumber, qRound(NumberInside(square.width())));
    const QColor ink = lightSquare ? QColor(22, 64, 34) : QColor(246, 242, 228);
    const QColor plateColour = lightSquare ? QColor(246, 242, 228, 225) : QColor(10, 30, 16, 225);
    const auto draw = [&](int number, Qt::Corner corner, NumberPlace& place) {
        if (number == 0)
            return;
        if (place.square != square.size() || place.room != pieceRoom || place.base != font || place.number != number) {
            place = NumberPlace();
            place.square = square.size();
            place.room = pieceRoom;
            place.base = font;
            place.number = number;
            const QString text = QString::number(number);
            QFont sized = font;
            for (int size = largest; size >= smallestNumber; --size) {
                sized.setPixelSize(size);
                QPointF baseline;
                const QRectF plate = NumberPlate(sized, text, square, corner, baseline);
                if (pieceRoom && !pieceRoom->IsFree(plate))
                    continue;
                place.fits = true;
                place.font = sized;
                place.plate = plate;
                place.topLeft = baseline - QPointF(0, QFontMetricsF(sized).ascent());
                place.text = QStaticText(text);
                place.text.prepare(QTransform(), sized);
                break;
            }
        }
        if (!place.fits)
            return;
        const qreal radius = std::max(1.0, square.width() / 40.0) * 1.5;
        painter.setPen(Qt::NoPen);
        painter.setBrush(plateColour);
        painter.drawRoundedRect(place.plate, radius, radius);
        painter.setFont(place.font);
        painter.setPen(ink);
        painter.drawStaticText(place.topLeft, place.text);
    };
    std::array<NumberPlace, 2>& places = numberPlaces[pieceRoom != nullptr];
    draw(columnNumber, Qt::TopRightCorner, places[0]);
    draw(rowNumber, Qt::BottomLeftCorner, places[1]);
}

TVisualBoard::TVisualBoard(QWidget* owner) : TVisualBoard(owner, 0, 0, 0)
{
}

TVisualBoard::TVisualBoard(QWidget* owner, int rowCount, int colCount, int tileSize)
    : QFrame(owner), colCount(colCount), rowCount(rowCount), tileSize(tileSize)
{
    setObjectName(QStringLiteral("visualBoard"));
    setAccessibleName(tr("Board"));
    if (rowCount > 0 && colCount > 0)
        setFocusPolicy(Qt::StrongFocus);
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
    untold.assign(count, false);
    attackersKey.assign(count, 0);
    toldParts.assign(count, 0);
    takenCells.assign(count, 0);
}

TVisualBoard::~TVisualBoard() = default;

QSize TVisualBoard::sizeHint() const
{
    const int band = std::max(0, ruler.width);
    return {colCount * tileSize + band, rowCount * tileSize + band};
}

TVisualBoard::Ruling TVisualBoard::RulerShape(int n, int tileSize, const QFont& font, bool beside)
{
    Ruling shape;
    shape.font = font;
    shape.font.setBold(true);
    // Inside the squares while there they are no more than a tenth smaller than the text.
    if (n <= 0 || (!beside && NumberInside(tileSize) >= 0.9 * QFontInfo(font).pixelSize()))
        return shape;
    const QFontMetrics metrics(shape.font);
    shape.pad = std::max(2, metrics.height() / 5);
    const int widest = metrics.horizontalAdvance(QString::number(std::max(1, n)));
    shape.width = std::max(widest, metrics.height()) + 2 * shape.pad;
    // Numbers apart by a gap at least, each way: the widest across, the digits' own height down.
    const int digitsHigh = metrics.tightBoundingRect(QStringLiteral("0123456789")).height();
    const int extent = std::max(widest, digitsHigh) + std::max(2, metrics.height() / 8);
    for (const int step : {1, 2, 5, 10}) {
        shape.step = step;
        if (step * tileSize >= extent)
            break;
    }
    return shape;
}

void TVisualBoard::SetNumbersBeside(bool beside)
{
    if (beside == numbersBeside)
        return;
    numbersBeside = beside;
    if (tileSize > 0)
        PlaceTiles();
}

void TVisualBoard::UpdateRuler()
{
    const Ruling shape = RulerShape(std::max(rowCount, colCount), tileSize, font(), numbersBeside);
    if (shape == ruler)
        return;
    const bool inside = shape.width == 0;
    if (inside != (ruler.width == 0) || ruler.width < 0) {
        for (int row = 0; row < rowCount; ++row) {
            for (int column = 0; column < colCount; ++column) {
                if (row > 0 && column > 0)
                    continue;
                const std::size_t index = std::size_t(row * colCount + column);
                tiles[index]->SetCoordinates(inside && row == 0 ? column + 1 : 0,
                                             inside && column == 0 ? row + 1 : 0, IsLight(row, column));
                if (ruler.width >= 0)
                    SchedulePaint(index);
            }
        }
    }
    ruler = shape;
    updateGeometry();
    update();
}

QPoint TVisualBoard::Origin() const
{
    // In the middle of a view wider than the board, as a maximised window's pane is; at the top,
    // above the map.
    return {std::max(0, (width() - sizeHint().width()) / 2), 0};
}

void TVisualBoard::PaintRuler(QPainter& painter, QPoint origin) const
{
    if (ruler.width <= 0)
        return;
    const auto shown = [this](int number) {
        return ruler.step == 1 || (ruler.step == 2 ? number % 2 == 1 : number == 1 || number % ruler.step == 0);
    };
    painter.setFont(ruler.font);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(ruler.font);
    // Each over the middle of its column, and right of the middle of its row, but no further out
    // than the board's edge.
    const QRect squares(origin + QPoint(ruler.width, ruler.width), QSize(colCount, rowCount) * tileSize);
    for (int column = 0; column < colCount; ++column) {
        if (!shown(column + 1))
            continue;
        const QString text = QString::number(column + 1);
        const int wide = metrics.horizontalAdvance(text);
        const int left = std::clamp(squares.left() + column * tileSize + (tileSize - wide) / 2, squares.left(),
                                    std::max(squares.left(), squares.left() + squares.width() - wide));
        painter.drawText(QRect(left, origin.y(), wide, ruler.width), Qt::AlignCenter | Qt::TextDontClip, text);
    }
    const int high = metrics.height();
    for (int row = 0; row < rowCount; ++row) {
        if (!shown(row + 1))
            continue;
        const int top = std::clamp(squares.top() + row * tileSize + (tileSize - high) / 2, squares.top(),
                                   std::max(squares.top(), squares.top() + squares.height() - high));
        painter.drawText(QRect(origin.x(), top, ruler.width - ruler.pad, high), Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                         QString::number(row + 1));
    }
}

void TVisualBoard::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    PaintRuler(painter, Origin());
}

void TVisualBoard::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange && tileSize > 0)
        PlaceTiles();
}

void TVisualBoard::ArrangeTiles()
{
    // Cells taken before count as drawn before: what ArrangeTiles clears stays cleared.
    ShowTakenCells();
    PlaceTiles();
    const bool reporting = std::exchange(reportingChanges, false);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < colCount; ++column) {
            const auto index = std::size_t(row * colCount + column);
            Show(index, IsLight(row, column) ? Square::Light : Square::Dark);
            // A tile shown for the first time has had its name read by nothing: a new board
            // tells no square's name.
            if (tiles[index]->isHidden()) {
                untold[index] = false;
                toldParts[index] = NameParts(index);
                introducingSquares = true;
                tiles[index]->show();
                introducingSquares = false;
            }
        }
    }
    ShowMarks({});
    SetReportingChanges(reporting);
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
    UpdateShades();
}

void TVisualBoard::ShowTakenCells()
{
    if (cellsTaken) {
        ShowCells(takenCells.data());
        ShowMarks(takenMarks);
    }
}

void TVisualBoard::ShowMarks(BoardMarks marks)
{
    if (marks != shownMarks) {
        SetMark(shownMarks.attacked, TTile::Mark::None);
        SetMark(shownMarks.attacker, TTile::Mark::None);
        SetMark(shownMarks.lifted, TTile::Mark::None);
        SetMark(shownMarks.next, TTile::Mark::None);
        SetMark(shownMarks.hint, TTile::Mark::None);
        shadesStale |= marks.attacker != shownMarks.attacker;
        shownMarks = marks;
        SetMark(marks.attacked, TTile::Mark::Attacked);
        SetMark(marks.attacker, TTile::Mark::Attacker);
        SetMark(marks.lifted, TTile::Mark::Lifted);
        SetMark(marks.next, TTile::Mark::Next);
        SetMark(marks.hint, TTile::Mark::Hint);
    }
    UpdateShades();
}

void TVisualBoard::SetAttackDiagonals(bool diagonals)
{
    shadesStale |= attackDiagonals != diagonals;
    attackDiagonals = diagonals;
    UpdateShades();
}

void TVisualBoard::ShowAttacks(bool shown)
{
    shadesStale |= attacksShown != shown;
    attacksShown = shown;
    UpdateShades();
}

std::vector<std::uint8_t> TVisualBoard::ShownPieces() const
{
    std::vector<std::uint8_t> pieces(shownSquares.size());
    for (std::size_t index = 0; index < shownSquares.size(); ++index)
        pieces[index] = IsPiece(shownSquares[index]);
    return pieces;
}

// A board of 20 x 20 takes a few thousand steps along the lines: once a frame while a run plays,
// and only while the attacks are shown or were until now.
void TVisualBoard::UpdateShades()
{
    if (!shadesStale)
        return;
    shadesStale = false;
    std::vector<std::uint32_t> keys(tiles.size(), 0);
    std::vector<bool> onAttackerLine(tiles.size(), false);
    const std::vector<std::uint8_t> pieces = ShownPieces();
    if (attacksShown) {
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            if (!pieces[piece])
                continue;
            // Nought for none; the pieces come in the same order at each update.
            Attacks::WalkLines(pieces.data(), rowCount, colCount, attackDiagonals, std::int32_t(piece),
                               [&](std::int32_t square) {
                                   std::uint32_t& key = keys[std::size_t(square)];
                                   key = (key * 0x9E3779B1u) ^ std::uint32_t(piece + 1);
                                   key += key == 0;
                               });
        }
        if (shownMarks.attacker >= 0 && std::size_t(shownMarks.attacker) < tiles.size())
            Attacks::WalkLines(pieces.data(), rowCount, colCount, attackDiagonals, shownMarks.attacker,
                               [&](std::int32_t square) { onAttackerLine[std::size_t(square)] = true; });
    }
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        if (pieces[index])
            keys[index] = 0;
        const TTile::Shade shade = keys[index] == 0 ? TTile::Shade::None
                                   : onAttackerLine[index] ? TTile::Shade::AttackerLine
                                                           : TTile::Shade::Attacked;
        if (tiles[index]->GetShade() != shade) {
            tiles[index]->SetShade(shade);
            SchedulePaint(index);
        }
        // Its name says which pieces attack it.
        if (attackersKey[index] != keys[index]) {
            attackersKey[index] = keys[index];
            ReportSquareChanged(index);
        }
    }
}

void TVisualBoard::SetMark(int index, TTile::Mark mark)
{
    if (index < 0 || std::size_t(index) >= tiles.size())
        return;
    TTile* tile = tiles[std::size_t(index)];
    tile->SetMark(mark);
    if (mark == TTile::Mark::Lifted)
        tile->SetUnderlay(IsLight(index / colCount, index % colCount) ? pictures.light : pictures.dark);
    SchedulePaint(std::size_t(index));
    ReportSquareChanged(std::size_t(index));
}

QString TVisualBoard::SquareName(int row, int column) const
{
    const int index = row * colCount + column;
    const Square square = shownSquares[std::size_t(index)];
    QString content = pieceName;
    if (index == shownMarks.lifted) {
        content = tr("%1 being lifted", "a piece").arg(pieceName);
    } else if (!IsPiece(square)) {
        content = tr("empty", "a square");
        if (index == shownMarks.hint) {
            //: An empty square that a hint marks.
            content = tr("empty, hint: a piece here leads to a solution", "a square");
        }
        if (attacksShown) {
            const std::vector<std::uint8_t> pieces = ShownPieces();
            std::vector<std::int32_t> found;
            Attacks::WalkLines(pieces.data(), rowCount, colCount, attackDiagonals, index, [&](std::int32_t reached) {
                if (pieces[std::size_t(reached)])
                    found.push_back(reached);
            });
            // From the top, as the pieces were placed.
            std::sort(found.begin(), found.end());
            QString attackers;
            for (const std::int32_t piece : found) {
                const QString place = PlaceText(piece / colCount + 1, piece % colCount + 1);
                //: Two or more squares of pieces that attack an empty square: "2,3 and 5,6", "2,3 and 5,6 and 1,4".
                attackers = attackers.isEmpty() ? place : tr("%1 and %2", "squares").arg(attackers, place);
            }
            if (!attackers.isEmpty()) {
                //: %1: the squares of the pieces that attack the empty square, "2,3" or "2,3 and 5,6".
                content = tr("empty, attacked by %1", "a square").arg(attackers);
            }
        }
    } else if (index == shownMarks.attacked && shownMarks.attacker >= 0) {
        content = tr("%1, attacked by row %2, column %3")
                          .arg(pieceName)
                          .arg(shownMarks.attacker / colCount + 1)
                          .arg(shownMarks.attacker % colCount + 1);
    } else if (index == shownMarks.attacker) {
        content = tr("%1, attacker", "a piece").arg(pieceName);
    } else if (index == shownMarks.next) {
        //: The piece that the search moves on next, to the next column of its row, at a backtrack.
        content = tr("%1, moves next", "a piece").arg(pieceName);
    } else if (IsFixed(std::size_t(index))) {
        //: A piece that was set by hand before the search, which keeps it where it stands.
        content = tr("%1, set by hand", "a piece").arg(pieceName);
    }
    //: A square of the board and what is on it: "Row 2, column 3: queen".
    return tr("Row %1, column %2: %3").arg(row + 1).arg(column + 1).arg(content);
}

void TVisualBoard::SetCursor(int row, int column)
{
    if (tiles.empty())
        return;
    row = std::clamp(row, 0, rowCount - 1);
    column = std::clamp(column, 0, colCount - 1);
    if (row == cursorRow && column == cursorColumn)
        return;
    const bool shown = hasFocus();
    ShowCursor(false);
    cursorRow = row;
    cursorColumn = column;
    ShowCursor(shown);
    if (shown)
        ReportCursor();
}

void TVisualBoard::ShowCursor(bool shown)
{
    if (tiles.empty())
        return;
    const auto index = std::size_t(cursorRow * colCount + cursorColumn);
    tiles[index]->SetCursorShown(shown);
    tiles[index]->update();
}

// The cursor's square is the focused cell of the board's table.
void TVisualBoard::ReportCursor()
{
    if (!QAccessible::isActive() || tiles.empty())
        return;
    toldCursorSquare = SquareName(cursorRow, cursorColumn);
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(cursorRow * colCount + cursorColumn);
    QAccessible::updateAccessibility(&event);
}

QString TVisualBoard::TakeCursorSquareChange()
{
    if (!hasFocus() || tiles.empty())
        return {};
    QString name = SquareName(cursorRow, cursorColumn);
    if (name == toldCursorSquare)
        return {};
    toldCursorSquare = name;
    return name;
}

void TVisualBoard::SetFixedSquares(std::vector<std::uint8_t> squares)
{
    if (squares.size() != tiles.size())
        squares.clear();
    if (squares == fixedSquares)
        return;
    const std::vector<std::uint8_t> before = std::exchange(fixedSquares, std::move(squares));
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        if ((index < before.size() && before[index]) != IsFixed(index))
            ReportSquareChanged(index);
    }
}

std::uint64_t TVisualBoard::NameParts(std::size_t index) const
{
    const TTile::Mark mark = tiles[index]->GetMark();
    const auto attacker = mark == TTile::Mark::Attacked ? std::uint64_t(std::uint16_t(shownMarks.attacker + 1)) : 0;
    return std::uint64_t(shownSquares[index]) | std::uint64_t(mark) << 4 | attacker << 8 |
           std::uint64_t(IsFixed(index)) << 24 | std::uint64_t(attackersKey[index]) << 32;
}

void TVisualBoard::ReportSquareChanged(std::size_t index)
{
    if (!reportingChanges) {
        untold[index] = true;
        return;
    }
    toldParts[index] = NameParts(index);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(tiles[index], QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TVisualBoard::SetReportingChanges(bool reporting)
{
    if (!reporting) {
        reportingChanges = false;
        return;
    }
    // The cells taken for the next frame first: their squares are told once, as they end up.
    ShowTakenCells();
    reportingChanges = true;
    // Only the squares whose names differ from those last told: a run that has played for a
    // while has changed nearly every square, and most back to what they were. A screen reader
    // asks a dozen questions about each square told, and says nothing else until it is done.
    for (std::size_t index = 0; index < untold.size(); ++index) {
        if (untold[index]) {
            untold[index] = false;
            if (NameParts(index) != toldParts[index])
                ReportSquareChanged(index);
        }
    }
}

void TVisualBoard::keyPressEvent(QKeyEvent* event)
{
    int row = cursorRow, column = cursorColumn;
    const bool toCorner = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Home:
        column = 0;
        if (toCorner)
            row = 0;
        break;
    case Qt::Key_End:
        column = colCount - 1;
        if (toCorner)
            row = rowCount - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!tiles.empty() && event->modifiers() == Qt::NoModifier) {
            emit squareChosen(cursorRow, cursorColumn);
            return;
        }
        QFrame::keyPressEvent(event);
        return;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    SetCursor(row, column);
}

void TVisualBoard::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    const int index = IndexOf(qobject_cast<const TTile*>(childAt(event->position().toPoint())));
    if (index >= 0 && event->button() == Qt::LeftButton) {
        SetCursor(index / colCount, index % colCount);
        emit squareChosen(index / colCount, index % colCount);
    }
}

void TVisualBoard::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    ShowCursor(true);
    // After the focus event that the board itself is sent once this handler has returned.
    QMetaObject::invokeMethod(this, &TVisualBoard::ReportCursor, Qt::QueuedConnection);
}

void TVisualBoard::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    ShowCursor(false);
}

void TVisualBoard::Retile(int tileSize)
{
    ShowTakenCells();
    this->tileSize = tileSize;
    PlaceTiles();
    for (std::size_t index = 0; index < tiles.size(); ++index)
        Show(index, shownSquares[index]);
    updateGeometry();
}

void TVisualBoard::Render(QPainter& painter, const SquarePictures* others) const
{
    painter.save();
    PaintRuler(painter, QPoint(0, 0));
    painter.restore();
    const int band = std::max(0, ruler.width);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < colCount; ++column) {
            const std::size_t index = std::size_t(row * colCount + column);
            painter.save();
            painter.translate(band + column * tileSize, band + row * tileSize);
            if (others) {
                tiles[index]->Paint(painter, false, &Picture(*others, shownSquares[index]),
                                    IsLight(row, column) ? &others->light : &others->dark);
            } else {
                tiles[index]->Paint(painter, false);
            }
            painter.restore();
        }
    }
}

std::vector<std::int32_t> TVisualBoard::ShownColumns() const
{
    std::vector<std::int32_t> columns(std::size_t(rowCount), -1);
    for (std::size_t index = 0; index < shownSquares.size(); ++index) {
        if (IsPiece(shownSquares[index]))
            columns[index / std::size_t(colCount)] = std::int32_t(index % std::size_t(colCount));
    }
    return columns;
}

void TVisualBoard::PlaceTiles()
{
    UpdateRuler();
    const QPoint corner = Origin() + QPoint(ruler.width, ruler.width);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < colCount; ++column)
            tiles[std::size_t(row * colCount + column)]->move(corner + QPoint(column * tileSize, row * tileSize));
    }
}

void TVisualBoard::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    PlaceTiles();
}

const QPixmap& TVisualBoard::Picture(const SquarePictures& pictures, Square square)
{
    switch (square) {
    case Square::Light:
        return pictures.light;
    case Square::Dark:
        return pictures.dark;
    case Square::PieceOnLight:
        return pictures.pieceOnLight;
    default:
        return pictures.pieceOnDark;
    }
}

std::shared_ptr<const TPieceRoom> TVisualBoard::PieceRoom(bool light)
{
    MeasuredRoom& measured = light ? roomOnLight : roomOnDark;
    const QPixmap& piece = light ? pictures.pieceOnLight : pictures.pieceOnDark;
    const QPixmap& square = light ? pictures.light : pictures.dark;
    if (!measured.room || measured.piece != piece.cacheKey() || measured.square != square.cacheKey())
        measured = {piece.cacheKey(), square.cacheKey(), std::make_shared<const TPieceRoom>(piece, square)};
    return measured.room;
}

void TVisualBoard::Show(std::size_t index, Square square)
{
    const bool changed = shownSquares[index] != square;
    shadesStale |= attacksShown && IsPiece(shownSquares[index]) != IsPiece(square);
    shownSquares[index] = square;
    tiles[index]->SetPicture(Picture(square));
    // Only the edge squares carry numbers.
    if (index < std::size_t(colCount) || index % std::size_t(colCount) == 0) {
        tiles[index]->SetPieceRoom(IsPiece(square) ? PieceRoom(square == Square::PieceOnLight) : nullptr);
    }
    SchedulePaint(index);
    if (changed)
        ReportSquareChanged(index);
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
