#pragma once

#include <QStaticText>
#include <QWidget>

class QAccessibleInterface;

// How much of the search is done: a bar filled to its share, with the per cent on it, readable
// over the fill as beside it. It paints at once what it is set to; assistive technology learns
// of its value and details only through Report(), which its owner paces.
class TProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit TProgressBar(QWidget* parent);

    // share: 0 to 1, in steps of a tenth of a per cent; `text` is written on the bar.
    void SetShare(double share, const QString& text);
    // Per mille, 0 to 1000.
    int Value() const { return value; }
    QString Text() const { return text; }
    // What a screen reader reads beside the value: steps, time, what is left.
    void SetDetails(const QString& details);
    QString Details() const { return details; }
    // Tells assistive technology of the value and the details, where they changed since it last
    // did.
    void Report();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value = 0;
    QString text;
    // The text laid out once for the font it was last painted in, rather than at each paint of
    // the bar, which a playing run repaints at nearly every frame.
    QStaticText shownText;
    QFont shownFont;
    QString details;
    int reportedValue = 0;
    QString reportedDetails;
};

// For QAccessible::installFactory: the bar as a progress bar with a value from 0 to 100 (per
// cent) and the details as its description.
QAccessibleInterface* ProgressBarAccessibleFactory(const QString& className, QObject* object);
