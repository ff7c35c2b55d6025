#pragma once

#include <QLabel>

#include <cstdint>

// A label of plain text, a line or a few, that is never cut off mid-letter: where a line of its
// text does not fit its room, it shows that line elided with "…", or nothing of the text where a
// part of it would say nothing (Drop), and its tooltip begins with the whole text. Set its text
// and tooltip through SetText and SetOwnToolTip, so that it knows them.
class TFittedLabel : public QLabel {
    Q_OBJECT

public:
    enum class Cut : std::int8_t { Elide, Drop };
    explicit TFittedLabel(QWidget* parent, Cut cut = Cut::Elide);

    void SetText(const QString& text);
    // What the tooltip says besides the whole text where that is cut.
    void SetOwnToolTip(const QString& text);
    // The text takes the part of the label right of `x` (in the label's coordinates), where
    // other widgets stand over the rest; 0: all of it.
    void SetTextLeft(int x);
    // The text as it is drawn now: the whole, elided, or empty.
    QString ShownText() const;
    bool IsCut() const { return ShownText() != text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect TextRoom() const;
    // The tooltip follows the text, its room and its font.
    void Refit();

    Cut cut;
    int textLeft = 0;
    QString ownToolTip;
};
