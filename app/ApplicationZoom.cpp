#include "ApplicationZoom.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QWidget>

#include <algorithm>

namespace {

// The application's style with what a person must hit or make out `factor` times as large as the
// style it wraps makes it; at 1, exactly that style but for the bar between a docked pane (the
// search's code) and the board, which is wide enough to take and shows a grip.
class TZoomedStyle : public QProxyStyle {
public:
    // Takes the place, and the ownership, of the application's style.
    explicit TZoomedStyle(qreal factor) : QProxyStyle(QApplication::style()), factor(factor) {}

    qreal Factor() const { return factor; }
    void SetFactor(qreal to) { factor = to; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        // The handle; the thickness a slider's handle may take (PM_SliderControlThickness) is
        // that of the slider, which grows with the panel's places.
        case PM_SliderThickness:
        case PM_SliderLength:
        // Scroll bars keep their width: the options pane is as wide at a larger text as its
        // controls, and a wider bar beside them, where they scroll, would cover their right edge.
        case PM_SmallIconSize:
        case PM_ButtonIconSize:
        case PM_ToolBarIconSize:
        case PM_ListViewIconSize:
        case PM_IconViewIconSize:
        case PM_TabBarIconSize:
        case PM_MessageBoxIconSize:
        case PM_TabCloseIndicatorWidth:
        case PM_TabCloseIndicatorHeight:
            return qRound(size * factor);
        case PM_DockWidgetSeparatorExtent:
            return std::max(size, qRound(separatorWidth * factor));
        default:
            return size;
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_IndicatorDockWidgetResizeHandle)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A grip of two short lines across the middle, as the bar over the search map has.
        const QRect bar = option->rect;
        painter->fillRect(bar, option->palette.window());
        painter->setPen(option->palette.color(QPalette::Mid));
        const bool across = option->state & State_Horizontal;  // the bar lies between panes side by side
        const QPoint middle = bar.center();
        const int half = qRound(12 * factor), apart = std::max(1, qRound(2 * factor));
        for (const int offset : {-apart, apart}) {
            if (across)
                painter->drawLine(middle.x() + offset, middle.y() - half, middle.x() + offset, middle.y() + half);
            else
                painter->drawLine(middle.x() - half, middle.y() + offset, middle.x() + half, middle.y() + offset);
        }
    }

    // The spin box's arrows, which styles draw no larger than a size of their own: drawn over
    // at the text's size, in the same place, so that they cover the style's own.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (control != CC_SpinBox || !spin || factor == 1 || spin->buttonSymbols != QAbstractSpinBox::UpDownArrows)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        for (const bool up : {true, false}) {
            const QRect button = subControlRect(control, option, up ? SC_SpinBoxUp : SC_SpinBoxDown, widget);
            const bool enabled = (spin->state & State_Enabled) && (spin->stepEnabled & (up ? QAbstractSpinBox::StepUpEnabled
                                                                                            : QAbstractSpinBox::StepDownEnabled));
            const qreal half = std::min(button.width() * 0.3, button.height() * 0.45);
            const QPointF middle = QRectF(button).center();
            const qreal tip = up ? -half / 2 : half / 2;
            const QPointF arrow[] = {{middle.x(), middle.y() + tip}, {middle.x() - half, middle.y() - tip},
                                     {middle.x() + half, middle.y() - tip}};
            painter->setBrush(spin->palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
            painter->drawPolygon(arrow, 3);
        }
        painter->restore();
    }

    // The slider's groove and the spin box's buttons, which styles draw at sizes of their own.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (factor == 1)
            return rect;
        if (control == CC_Slider && part == SC_SliderGroove) {
            const QPoint center = rect.center();
            if (rect.width() > rect.height())
                rect.setHeight(std::min(qRound(rect.height() * factor), option->rect.height()));
            else
                rect.setWidth(std::min(qRound(rect.width() * factor), option->rect.width()));
            rect.moveCenter(center);
        } else if (control == CC_SpinBox && (part == SC_SpinBoxUp || part == SC_SpinBoxDown || part == SC_SpinBoxEditField)) {
            const QRect up = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget);
            if (up.isEmpty())
                return rect;
            // The buttons widen towards the text, which gives up as much.
            const int wider = std::min(qRound(up.width() * (factor - 1)), option->rect.width() / 2 - up.width());
            if (wider <= 0)
                return rect;
            const bool leftToRight = option->direction != Qt::RightToLeft;
            if (part == SC_SpinBoxEditField)
                leftToRight ? rect.setRight(rect.right() - wider) : rect.setLeft(rect.left() + wider);
            else
                leftToRight ? rect.setLeft(rect.left() - wider) : rect.setRight(rect.right() + wider);
        }
        return rect;
    }

private:
    static constexpr int separatorWidth = 8;
    qreal factor;
};

QFont Scaled(QFont font, qreal factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    return font;
}

// The classes a desktop's platform theme may give fonts of their own.
constexpr const char* themedClasses[] = {"QMenu",          "QMenuBar",       "QMenuItem",     "QMessageBox",
                                         "QLabel",         "QTipLabel",      "QStatusBar",    "QDockWidgetTitle",
                                         "QPushButton",    "QCheckBox",      "QRadioButton",  "QToolButton",
                                         "QAbstractItemView", "QListView",   "QHeaderView",   "QListBox",
                                         "QComboMenuItem", "QComboLineEdit", "QSmallFont",    "QMiniFont"};

}  // namespace

TApplicationZoom::TApplicationZoom() : firstFont(QApplication::font())
{
    if (!dynamic_cast<TZoomedStyle*>(QApplication::style()))
        QApplication::setStyle(new TZoomedStyle(1));
    for (const char* name : themedClasses) {
        const QFont font = QApplication::font(name);
        if (font != firstFont)
            firstClassFonts.emplace_back(name, font);
    }
}

TApplicationZoom::~TApplicationZoom()
{
    Scale(1);
}

void TApplicationZoom::Scale(qreal to)
{
    if (to == factor)
        return;
    factor = to;
    // The class fonts after the application's, which drops them.
    QApplication::setFont(Scaled(firstFont, factor));
    for (const auto& [name, font] : firstClassFonts)
        QApplication::setFont(Scaled(font, factor), name);

    auto* style = dynamic_cast<TZoomedStyle*>(QApplication::style());
    if (!style)
        return;
    if (style->Factor() == factor)
        return;
    style->SetFactor(factor);
    // As QApplication::setStyle tells them: sizes and layouts follow the new metrics.
    for (QWidget* widget : QApplication::allWidgets()) {
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &changed);
        widget->update();
    }
}
