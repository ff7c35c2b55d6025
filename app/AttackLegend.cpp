#include "AttackLegend.h"

#include "TilePictures.h"
#include "VisualBoard.h"

#include <QBuffer>
#include <QEvent>
#include <QPainter>
#include <QTextDocument>

#include <cmath>
#include <iterator>

namespace {

const struct {
    TTile::Shade shade;
    const char* words;
} legendEntries[] = {
        {TTile::Shade::Attacked, QT_TRANSLATE_NOOP("TAttackLegend", "Hatched: a piece attacks the square")},
        {TTile::Shade::AttackerLine, QT_TRANSLATE_NOOP("TAttackLegend", "Cross-hatched: on a line of the attacking piece")},
};

// A light and a dark square side by side, `side` pixels each, with `shade` as the board draws
// it, as an image for rich text: a PNG at the screen's density in a data URL.
QString Swatch(const TTilePictures& squares, int side, TTile::Shade shade, qreal ratio)
{
    QPixmap swatch(QSize(2 * side, side) * ratio);
    swatch.setDevicePixelRatio(ratio);
    QPainter painter(&swatch);
    for (const auto& [square, left] : {std::pair{TTilePictures::LightSquare, 0}, {TTilePictures::DarkSquare, side}}) {
        const QRectF place(left, 0, side, side);
        painter.drawPixmap(place.topLeft(), squares[square]);
        TTile::PaintShade(painter, place, shade);
    }
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    swatch.toImage().save(&buffer, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\" style=\"vertical-align:middle\">")
            .arg(QString::fromLatin1(png.toBase64()))
            .arg(2 * side)
            .arg(side);
}

}  // namespace

TAttackLegend::TAttackLegend(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("lblAttackLegend"));
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setContentsMargins(4, 1, 4, 1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAccessibleName(LegendText());
    MakeSwatches();
}

QString TAttackLegend::LegendText()
{
    QStringList entries;
    for (const auto& entry : legendEntries)
        entries << tr(entry.words);
    return entries.join(QStringLiteral("; "));
}

void TAttackLegend::MakeSwatches()
{
    // A swatch's squares a little higher than a line of the words, so that their stripes read.
    const int side = int(std::lround(fontMetrics().height() * 1.25));
    const qreal ratio = devicePixelRatioF();
    TTilePictures squares(ratio);
    squares.SetSize(side);
    swatches.clear();
    for (const auto& entry : legendEntries)
        swatches << Swatch(squares, side, entry.shade, ratio);
    // Laid out for the width it has, at its new font (a larger text): on one line only where they
    // fit on one.
    setText(width() > 0 ? TextFor(width()) : Html(Lines::One));
}

QString TAttackLegend::Html(Lines lines) const
{
    QStringList entries;
    for (std::size_t index = 0; index < std::size(legendEntries); ++index) {
        QString words = tr(legendEntries[index].words).toHtmlEscaped();
        // Whole, not even broken after a hyphen ("Cross-" at the end of one line).
        if (lines != Lines::Wrapped)
            words.replace(u' ', QStringLiteral("&nbsp;")).replace(u'-', QChar(0x2011));
        entries << swatches.value(qsizetype(index)) + QStringLiteral("&nbsp;") + words;
    }
    // Wrapped, each entry still starts a line of its own.
    return entries.join(lines == Lines::One ? QStringLiteral(" &nbsp; ") : QStringLiteral("<br>"));
}

QString TAttackLegend::TextFor(int width) const
{
    // A line may break after a swatch, whatever follows it: the widths are measured unbroken.
    QTextDocument shown;
    shown.setDefaultFont(font());
    shown.setDocumentMargin(0);
    const int room = width - contentsMargins().left() - contentsMargins().right();
    for (const Lines lines : {Lines::One, Lines::EntryALine}) {
        shown.setHtml(Html(lines));
        if (shown.idealWidth() <= room)
            return Html(lines);
    }
    return Html(Lines::Wrapped);
}

void TAttackLegend::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        MakeSwatches();
}
