/*
 * Shows as much of the text as fits and keeps the tooltip in step with it. ShownText() measures
 * the lines against TextRoom() on each call, so painting and IsCut() work from the same answer.
 * The tooltip is stored, so Refit() runs after a change of text, room, own tooltip or font.
 */
#include "FittedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

TFittedLabel::TFittedLabel(QWidget* parent, Cut cut) : QLabel(parent), cut(cut)
{
    setTextFormat(Qt::PlainText);
}

void TFittedLabel::SetText(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    Refit();
}

void TFittedLabel::SetOwnToolTip(const QString& text)
{
    ownToolTip = text;
    Refit();
}

void TFittedLabel::SetTextLeft(int x)
{
    if (textLeft == x)
        return;
    textLeft = x;
    Refit();
    // Refit() touches just the tooltip, and the text has not changed, so the repaint is asked for
    // here.
    update();
}

QRect TFittedLabel::TextRoom() const
{
    QRect room = contentsRect();
    room.setLeft(std::max(room.left(), textLeft));
    return room;
}

QString TFittedLabel::ShownText() const
{
    const int room = TextRoom().width();
    const QFontMetrics metrics = fontMetrics();
    QStringList lines = text().split(u'\n');
    for (QString& line : lines) {
        if (metrics.horizontalAdvance(line) <= room)
            continue;
        // One line too wide empties the whole text, the lines that fit included.
        if (cut == Cut::Drop)
            return {};
        line = metrics.elidedText(line, Qt::ElideRight, room);
    }
    return lines.join(u'\n');
}

void TFittedLabel::Refit()
{
    const QString whole = text().trimmed();
    // Text of spaces alone adds nothing to the tooltip, even when it is cut.
    const QString tip = !IsCut() || whole.isEmpty() ? ownToolTip
                        : ownToolTip.isEmpty()      ? whole
                                                    : whole + u'\n' + ownToolTip;
    if (toolTip() != tip)
        setToolTip(tip);
}

void TFittedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, TextRoom(), int(alignment()), palette(), isEnabled(), ShownText(),
                          foregroundRole());
}

void TFittedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Refit();
}

void TFittedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Refit();
}
