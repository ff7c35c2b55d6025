#include "StatusBar.h"

#include <QLabel>

namespace {
constexpr int panelWidths[] = {100, 150};
constexpr int gap = 2;
constexpr int gripWidth = 16;
}

TPanelStatusBar::TPanelStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setFixedHeight(19);
    setSizeGripEnabled(true);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("barStatusPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignVCenter | (i == 2 ? Qt::AlignRight : Qt::AlignLeft));
        panels[i] = panel;
    }
    PlacePanels();
}

void TPanelStatusBar::SetPanelText(int index, const QString& text)
{
    texts[std::size_t(index)] = text;
    frameTimer.Request();
}

void TPanelStatusBar::Flush()
{
    frameTimer.Cancel();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (panels[i]->text() != texts[i])
            panels[i]->setText(texts[i]);
    }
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
    int left = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        panels[i]->setGeometry(left, top, panelWidths[i], height);
        left += panelWidths[i] + gap;
    }
    panels[2]->setGeometry(left, top, std::max(0, width() - left - gripWidth), height);
}
