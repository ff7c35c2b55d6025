/*
 * Draws a share as a filled bar with text over it, and describes the same state to assistive
 * technology. SetShare rounds the share to a whole per mille and asks for a repaint only when
 * something visible changes; paintEvent draws from the stored value and text. Report works apart
 * from painting, comparing the value and details with those last told. The accessible interface
 * made by the factory reads the bar itself and keeps no copy.
 */
#include "ProgressBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Value() is in these units, and the divisions by 10 that give per cent rely on there being 1000
// of them.
constexpr int maxValue = 1000;

class ProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressBarAccessible(TProgressBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed: with two base classes the value interface lies at another address
        // than `this`, and the caller gets only a void pointer.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return Bar()->Details();
        if (kind == QAccessible::Value)
            return Bar()->Text();
        return QAccessibleWidget::text(kind);
    }
    // A value of 457 is read as 45.7, on the scale of 0 to 100 given below.
    QVariant currentValue() const override { return Bar()->Value() / 10.0; }
    void setCurrentValue(const QVariant&) override {}  // read only
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.1; }

private:
    // The cast holds because the constructor takes nothing but a TProgressBar.
    const TProgressBar* Bar() const { return static_cast<const TProgressBar*>(object()); }
};
}

TProgressBar::TProgressBar(QWidget* parent) : QWidget(parent)
{
    // It paints every pixel of itself: nothing behind it is repainted with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TProgressBar::SetShare(double share, const QString& newText)
{
    // Clamped before scaling, so a share beyond either end gives 0 or 1000; 0.4567 becomes 457.
    const int newValue = int(std::lround(std::clamp(share, 0.0, 1.0) * maxValue));
    if (newValue == value && newText == text)
        return;
    // Painted where the fill or the text moved, which a slow search does a few times a second.
    const int inner = std::max(0, width() - 2);
    // The same whole-pixel division as in paintEvent, and the two must agree. With 120 pixels
    // inside, 457 and 458 both fill 54, so nothing is repainted; 459 fills 55.
    const bool fillMoved = inner * newValue / maxValue != inner * value / maxValue;
    // Stored even when no repaint follows, so that Value() and Report() have the exact figure.
    value = newValue;
    if (fillMoved || newText != text) {
        text = newText;
        update();
    }
}

void TProgressBar::SetDetails(const QString& newDetails)
{
    // The details are not drawn, so no repaint is asked for.
    details = newDetails;
}

void TProgressBar::Report()
{
    // Nothing is noted as reported while no assistive technology listens, so the first call after
    // it starts tells what has changed by then.
    if (!QAccessible::isActive())
        return;
    if (value != reportedValue) {
        reportedValue = value;
        QAccessibleValueChangeEvent changed(this, value / 10.0);
        QAccessible::updateAccessibility(&changed);
    }
    if (details != reportedDetails) {
        reportedDetails = details;
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QSize TProgressBar::sizeHint() const
{
    return {120, fontMetrics().height()};
}

void TProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // drawRect's outline reaches one pixel beyond the rectangle's width and height, hence one less
    // here to keep it within the widget.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inside, palette().base());
    const int filled = inside.width() * value / maxValue;
    const QRect fill(inside.topLeft(), QSize(filled, inside.height()));
    painter.fillRect(fill, palette().highlight());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);

    // The per cent in the text's colour over the empty part and in the fill's own over the fill,
    // so that it reads at every share.
    if (shownText.text() != text || shownFont != font()) {
        // Plain text keeps characters that look like markup as they are. The layout is prepared
        // for the current font before its size is read for centring.
        shownText = QStaticText(text);
        shownText.setTextFormat(Qt::PlainText);
        shownText.prepare(QTransform(), font());
        shownFont = font();
    }
    // Centred as a line of the font: its height, not its ink's.
    const QSizeF size = shownText.size();
    const QPointF topLeft(inside.left() + (inside.width() - size.width()) / 2,
                          inside.top() + (inside.height() - size.height()) / 2);
    painter.setFont(font());
    // The text is drawn twice at one place under clips that do not overlap: first over the fill,
    // then over the rest. At 500 with 120 pixels inside, each pass covers 60.
    painter.setClipRect(fill);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawStaticText(topLeft, shownText);
    painter.setClipRegion(QRegion(inside).subtracted(fill));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawStaticText(topLeft, shownText);
}

QAccessibleInterface* ProgressBarAccessibleFactory(const QString&, QObject* object)
{
    // Null for other kinds of object lets Qt go on to its other factories.
    if (auto* bar = qobject_cast<TProgressBar*>(object))
        return new ProgressBarAccessible(bar);
    return nullptr;
}
