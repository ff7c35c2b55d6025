#pragma once

#include "ReportPace.h"

#include <QStatusBar>

#include <array>

class TAnnouncer;
class TFittedLabel;
class TProgressBar;

// A status bar of three sunken panels at fixed places: 100 and 150 pixels wide, the third
// reaching to the size grip. Panels are cut off, never squeezed, when the bar is narrow. A
// progress bar with its per cent stands in the third panel, and the time left in words beside it,
// left of the panel's right-aligned text (the version), which is left out where it has no room
// beside them; a notice stands right of them, or over the bar too where its words would be cut
// beside it. A text that still has too little room is elided, its whole in its tooltip and in
// what a screen reader reads.
// Its owners set it no more than once a screen frame. What assistive technology is told of the
// panels and the progress can be paced (SetPacedReports).
class TPanelStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit TPanelStatusBar(QWidget* parent = nullptr);

    // 0 <= index < 3.
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;
    void SetPanelToolTip(int index, const QString& text);
    // share: 0 to 1, shown with its per cent at once; the caller sets it no more than once a
    // frame. `details` (steps, time, what is left) is the bar's tooltip and description;
    // `timeLeft` the words beside it ("about 3 weeks left").
    void SetProgress(double share);
    void SetProgressDetails(const QString& details, const QString& timeLeft);
    QString TimeLeft() const;
    // While a run plays, a screen reader is told of the panels' texts and of the progress at most
    // once a second; otherwise at once.
    void SetPacedReports(bool paced) { reportPace.SetPaced(paced); }
    // The width the bar needs to show the progress with its per cent beside the other panels.
    int WidthForProgress() const;
    // The panels' heights and the widths made for their texts, times `factor`: for text that
    // is `factor` times its first size.
    void SetScale(qreal factor);
    // Shows a passing notice (what was saved, the new text size) highlighted over the third
    // panel, at once; an empty text takes it away, and what stood there before shows again.
    void ShowNotice(const QString& text);
    QString Notice() const { return noticeText; }
    // Shows `text` as the notice for a while, unless another is shown meanwhile, and has a screen
    // reader say it.
    void SayForAWhile(const QString& text);
    // Says which past step the board shows ("Showing line 4 of 77") in the same place, where no
    // notice is shown; a new one takes the notice away, and an empty text itself.
    void ShowLookBack(const QString& text);
    QString LookBack() const { return lookBack; }
    // Says why the run is held ("Paused at solution 5") in the same place, where neither a
    // notice nor a look-back is shown; an empty text takes it away.
    void ShowHoldReason(const QString& text);
    QString HoldReason() const { return holdReason; }
    // A remark that stands until taken away ("Rooks from the next search"), shown in the same
    // place where nothing above is; an empty text takes it away.
    void ShowRemark(const QString& text);
    QString Remark() const { return remark; }
    // Has a screen reader say what the run holds on ("Accepted at 2,3."), at once.
    void Announce(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlacePanels();
    int Scaled(int pixels) const { return qRound(pixels * scale); }
    // Tells assistive technology of the panels' texts and the progress as they are now.
    void Report();
    // The notice, else the look-back, else the hold reason, else the remark.
    void ShowNoticeOrReason();

    qreal scale = 1.0;
    std::array<TFittedLabel*, 3> panels;
    TProgressBar* progress;
    TFittedLabel* timeLeft;
    TFittedLabel* notice;
    TAnnouncer* announcer;
    QString noticeText;
    QString lookBack;
    QString holdReason;
    QString remark;
    TReportPace reportPace{[this] { Report(); }};
};
