#pragma once

#include <QLabel>

// The words of the attacked squares' shading, with a swatch of each shade drawn as the squares
// draw it, on the light marble and on the dark: "Hatched: a piece attacks the square". Its
// accessible name is its words. The board's pane shows it while the shading is on, with the text
// for its width.
class TAttackLegend : public QLabel {
    Q_OBJECT

public:
    explicit TAttackLegend(QWidget* parent);
    // The rich text for the label `width` pixels wide: both entries on one line where they fit,
    // else one a line where the widest fits, else their words wrapped.
    QString TextFor(int width) const;
    // The entries' words, one after the other, as a screen reader reads them.
    static QString LegendText();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The swatches at the size of the label's font.
    void MakeSwatches();
    // Both entries on one line; an entry a line, whole; an entry a line, its words wrapped.
    enum class Lines { One, EntryALine, Wrapped };
    QString Html(Lines lines) const;

    QStringList swatches;  // an image in rich text for each entry
};
