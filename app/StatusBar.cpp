#include "StatusBar.h"

#include "Announcer.h"
#include "FittedLabel.h"
#include "ProgressBar.h"
#include "RunTexts.h"

#include <QLabel>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {
// At the first text size; SetScale scales all but the gaps and the grip.
constexpr int barHeight = 19;
constexpr int panelWidths[] = {100, 150};
constexpr int gap = 2;
constexpr int gripWidth = 16;
constexpr int progressWidth = 120;
constexpr int narrowestProgress = 56;  // room for "99.9%"
constexpr int narrowestNotice = 160;
// How long a passing notice stands.
constexpr int noticeTime = 8000;  // ms
const char* const panelNames[] = {QT_TRANSLATE_NOOP("TPanelStatusBar", "State"),
                                  QT_TRANSLATE_NOOP("TPanelStatusBar", "Solutions found"),
                                  QT_TRANSLATE_NOOP("TPanelStatusBar", "Version")};

// A screen reader reads a panel's name alone: its text with what it is, "State: Ready.", once.
QString SpokenName(const QString& name, const QString& text)
{
    const QString shown = SpokenText(text);
    if (shown.isEmpty())
        return name;
    return shown.startsWith(name) ? shown : name + QStringLiteral(": ") + shown;
}
}

TPanelStatusBar::TPanelStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setFixedHeight(barHeight);
    setSizeGripEnabled(true);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // The version says nothing once cut.
        auto* panel = new TFittedLabel(this, i == 2 ? TFittedLabel::Cut::Drop : TFittedLabel::Cut::Elide);
        panel->setObjectName(QStringLiteral("barStatusPanel%1").arg(i));
        panel->setAccessibleName(tr(panelNames[i]));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Opaque: a new count repaints the panel alone, not the bar and the window behind it.
        panel->setAutoFillBackground(true);
        panel->setAlignment(Qt::AlignVCenter | (i == 2 ? Qt::AlignRight : Qt::AlignLeft));
        panels[i] = panel;
    }
    progress = new TProgressBar(panels[2]);
    progress->setObjectName(QStringLiteral("barProgress"));
    progress->SetShare(0.0, PercentText(0.0));
    progress->setToolTip(tr("How much of the search is done"));
    progress->setAccessibleName(tr("Search progress"));
    timeLeft = new TFittedLabel(panels[2]);
    timeLeft->setObjectName(QStringLiteral("barTimeLeft"));
    // The bar's description says it to a screen reader.
    timeLeft->setAccessibleName(tr("Time left"));
    timeLeft->setAutoFillBackground(true);
    timeLeft->hide();
    notice = new TFittedLabel(panels[2]);
    notice->setObjectName(QStringLiteral("barNotice"));
    notice->setAccessibleName(tr("Notice"));
    notice->setAutoFillBackground(true);
    QPalette highlighted = notice->palette();
    highlighted.setColor(QPalette::Window, QColor(255, 236, 140));
    highlighted.setColor(QPalette::WindowText, Qt::black);
    notice->setPalette(highlighted);
    notice->hide();
    announcer = new TAnnouncer(this);
    PlacePanels();
}

void TPanelStatusBar::SetPanelText(int index, const QString& text)
{
    const auto i = std::size_t(index);
    if (panels[i]->text() == text)
        return;
    // A label with a name of its own tells no change of its text: the name follows in Report,
    // paced.
    panels[i]->SetText(text);
    if (i == 2)
        PlacePanels();
    reportPace.Request();
}

QString TPanelStatusBar::PanelText(int index) const
{
    return panels[std::size_t(index)]->text();
}

void TPanelStatusBar::SetPanelToolTip(int index, const QString& text)
{
    panels[std::size_t(index)]->SetOwnToolTip(text);
}

void TPanelStatusBar::Report()
{
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const QString name = SpokenName(tr(panelNames[i]), panels[i]->text());
        if (panels[i]->accessibleName() != name)
            panels[i]->setAccessibleName(name);
    }
    progress->Report();
}

void TPanelStatusBar::SetProgress(double share)
{
    progress->SetShare(share, PercentText(share));
    reportPace.Request();
}

void TPanelStatusBar::SetProgressDetails(const QString& details, const QString& left)
{
    progress->SetDetails(details);
    progress->setToolTip(details);
    // A tooltip that is shown follows the details.
    if (QToolTip::isVisible() && progress->underMouse())
        QToolTip::showText(QCursor::pos(), details, progress);
    timeLeft->SetOwnToolTip(details);
    if (timeLeft->text() != left) {
        timeLeft->SetText(left);
        PlacePanels();
    }
    reportPace.Request();
}

QString TPanelStatusBar::TimeLeft() const
{
    return timeLeft->text();
}

int TPanelStatusBar::WidthForProgress() const
{
    return Scaled(panelWidths[0]) + Scaled(panelWidths[1]) + 2 * gap + Scaled(narrowestProgress) + 4 * gap + gripWidth;
}

void TPanelStatusBar::SetScale(qreal factor)
{
    scale = factor;
    setFixedHeight(Scaled(barHeight));
    PlacePanels();
}

void TPanelStatusBar::Announce(const QString& text)
{
    announcer->Announce(text);
}

void TPanelStatusBar::ShowNotice(const QString& text)
{
    noticeText = text;
    ShowNoticeOrReason();
}

void TPanelStatusBar::SayForAWhile(const QString& text)
{
    ShowNotice(text);
    Announce(text);
    QTimer::singleShot(noticeTime, this, [this, text] {
        if (noticeText == text)
            ShowNotice({});
    });
}

void TPanelStatusBar::ShowLookBack(const QString& text)
{
    if (lookBack == text)
        return;
    lookBack = text;
    // A step looked back to is newer than any notice standing.
    if (!text.isEmpty())
        noticeText.clear();
    ShowNoticeOrReason();
}

void TPanelStatusBar::ShowHoldReason(const QString& text)
{
    if (holdReason == text)
        return;
    holdReason = text;
    ShowNoticeOrReason();
}

void TPanelStatusBar::ShowRemark(const QString& text)
{
    if (remark == text)
        return;
    remark = text;
    ShowNoticeOrReason();
}

void TPanelStatusBar::ShowNoticeOrReason()
{
    const QString& shown = !noticeText.isEmpty() ? noticeText
                           : !lookBack.isEmpty() ? lookBack
                           : !holdReason.isEmpty() ? holdReason
                                                   : remark;
    notice->SetText(u' ' + shown);
    notice->setAccessibleName(SpokenName(tr("Notice"), notice->text()));
    if (!noticeText.isEmpty())
        notice->SetOwnToolTip({});
    else if (!lookBack.isEmpty())
        notice->SetOwnToolTip(tr("The board shows the step of the current line of the log. Play goes on with the search."));
    else if (!holdReason.isEmpty())
        notice->SetOwnToolTip(tr("Play goes on with the search."));
    else
        notice->SetOwnToolTip({});  // a remark says all there is
    notice->setVisible(!shown.isEmpty());
    // Its place follows its words' width.
    PlacePanels();
}

void TPanelStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    PlacePanels();
}

void TPanelStatusBar::PlacePanels()
{
    const int top = gap;
    const int height = this->height() - gap;
    // Each label of a fixed size: a new text asks for no new layout of the bar, which would
    // repaint the bar and the window behind it.
    const auto place = [](QWidget* widget, const QRect& where) {
        widget->setFixedSize(where.size());
        widget->move(where.topLeft());
    };
    int left = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        place(panels[i], QRect(left, top, Scaled(panelWidths[i]), height));
        left += Scaled(panelWidths[i]) + gap;
    }
    place(panels[2], QRect(left, top, std::max(0, width() - left - gripWidth), height));

    // Left of the panel's text, where the text leaves room for it; the bar as high as the panel
    // holds, so that its per cent is not cut.
    const QRect inside = panels[2]->contentsRect();
    // The version as it would be, unless it would not fit beside the narrowest bar: the bar then
    // takes the room it leaves.
    int textWidth = panels[2]->fontMetrics().horizontalAdvance(panels[2]->text()) + 2 * gap;
    if (inside.width() - textWidth - 3 * gap < Scaled(narrowestProgress))
        textWidth = 0;
    const int room = inside.width() - textWidth - 3 * gap;
    const int bar = std::clamp(room, Scaled(narrowestProgress), Scaled(progressWidth));
    progress->setGeometry(inside.left() + gap, inside.top(), bar, inside.height());
    progress->setVisible(inside.width() >= bar + 2 * gap);
    // The time left beside the bar; over the whole of the panel's own text where it would reach
    // into it.
    const int wordsLeft = progress->geometry().right() + 1 + 2 * gap;
    const int wordsRoom = std::max(0, inside.right() + 1 - wordsLeft);
    const int words = timeLeft->sizeHint().width() <= wordsRoom - textWidth ? timeLeft->sizeHint().width() : wordsRoom;
    place(timeLeft, QRect(wordsLeft, inside.top(), words, inside.height()));
    timeLeft->setVisible(!timeLeft->text().isEmpty() && words > 0);
    // The panel's own text right of the words, or of the bar.
    const int afterWords = timeLeft->isVisible() ? timeLeft->geometry().right() + 1 + gap : wordsLeft;
    panels[2]->SetTextLeft(progress->isVisible() ? afterWords : inside.left());
    // A notice right of them where it has room, else over the words, and over the bar too where
    // its words would be cut there: the newest of what the bar says.
    int noticeLeft = inside.right() + 1 - afterWords >= Scaled(narrowestNotice) ? afterWords : wordsLeft - gap;
    if (notice->fontMetrics().horizontalAdvance(notice->text()) > inside.right() + 1 - noticeLeft)
        noticeLeft = inside.left();
    notice->setGeometry(QRect(QPoint(noticeLeft, inside.top()), inside.bottomRight()));
}
