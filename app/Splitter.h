#pragma once

#include <QSplitter>
#include <QSplitterHandle>

class QToolButton;

// Two panes side by side with a bar that carries a hot-spot button. A click on the button
// sends the bar to the far right, so the right pane shrinks to nothing, and remembers where it
// stood; the next click brings it back. Dragging the bar forgets the remembered place.
class TSplitter : public QSplitter {
    Q_OBJECT

public:
    explicit TSplitter(QWidget* parent = nullptr);

    void HotSpotClicked();
    // The bar's remembered place, or -1 when there is none.
    int RestorePosition() const { return restorePosition; }

signals:
    // The user let go of the bar after dragging it.
    void DragEnded();

protected:
    QSplitterHandle* createHandle() override;

private:
    void ForgetRestorePosition();
    void ShowHotSpotDirection();

    int restorePosition = -1;
};

class TSplitterHandle : public QSplitterHandle {
    Q_OBJECT

public:
    explicit TSplitterHandle(TSplitter* parent);

    // The button points the way the bar will go when clicked.
    void SetHotSpotDirection(Qt::ArrowType direction);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QToolButton* hotSpot;
};
