#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

// A status bar of three sunken panels at fixed places: 100 and 150 pixels wide, the third
// reaching to the size grip. Panels are cut off, never squeezed, when the bar is narrow.
class TPanelStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit TPanelStatusBar(QWidget* parent = nullptr);

    // 0 <= index < 3.
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;
    QLabel* Panel(int index) const { return panels[std::size_t(index)]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlacePanels();

    std::array<QLabel*, 3> panels;
};
