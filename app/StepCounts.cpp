#include "StepCounts.h"

#include "BoardArea.h"
#include "FittedLabel.h"
#include "PlacementChart.h"
#include "RunTexts.h"
#include "SearchRun.h"

#include <QHBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The tooltip's rows come on lines of this many.
constexpr int rowsATooltipLine = 5;

// The label's lines as one, for a screen reader.
QString Spoken(QString text)
{
    return text.replace(u'\n', u' ');
}

// The chart and the label side by side, in the middle of the pane's width, as the board stands.
// Asks for the width in which counts up to a billion stand whole, which a fitted window gives it
// where the board alone would leave less (a small board, a large text); the pane's layout gives
// it the pane's width, and the label elides what that cannot hold.
class TCountsStrip : public QWidget {
public:
    TCountsStrip() : chart(new TPlacementChart(this)), label(new TFittedLabel(this))
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(4, 1, 4, 1);
        layout->setSpacing(spacing);
        layout->addStretch(1);
        // The chart as high as the label's lines.
        layout->addWidget(chart);
        layout->addWidget(label);
        layout->addStretch(1);
        // As wide as its text where there is room, narrower where not.
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        label->setMinimumWidth(1);
        // Opaque, so that new counts repaint the label alone, not the pane behind it.
        setAutoFillBackground(true);
        label->setAutoFillBackground(true);
    }

    QSize sizeHint() const override
    {
        constexpr std::uint64_t widest = 999'999'999;
        int text = 0;
        for (const QString& line : StepCountsText(widest, widest, widest, widest).split(u'\n'))
            text = std::max(text, label->fontMetrics().horizontalAdvance(line));
        const QMargins margins = layout()->contentsMargins() + label->contentsMargins();
        return {margins.left() + chart->sizeHint().width() + spacing + text + margins.right(), QWidget::sizeHint().height()};
    }

    TPlacementChart* const chart;
    TFittedLabel* const label;

private:
    static constexpr int spacing = 6;
};

}  // namespace

TStepCounts::TStepCounts(TBoardArea& area, const TSearchRun& run) : QObject(&area), run(run)
{
    setObjectName(QStringLiteral("stepCounts"));
    auto* counts = new TCountsStrip;
    strip = counts;
    chart = counts->chart;
    label = counts->label;
    strip->setObjectName(QStringLiteral("pnlStepCounts"));
    label->setObjectName(QStringLiteral("lblStepCounts"));
    // A label with a name of its own tells no change of its text: the report tells its counts.
    label->setAccessibleName(Spoken(StepCountsText({})));
    chart->setAccessibleName(RowPlacementsName());
    area.PlaceUnderBoard(*strip);
    strip->hide();
    hideLater.setSingleShot(true);
    hideLater.callOnTimeout(this, [this] { strip->setVisible(this->run.Account().runOnBoard); });
    connect(&run, &TSearchRun::shownChanged, this, &TStepCounts::ShowAccount);
    connect(&run, &TSearchRun::stateChanged, this,
            [this](PlayState state) { report.SetPaced(state == PlayState::Playing); });
}

void TStepCounts::Place(bool shown)
{
    if (shown == !strip->isHidden())
        hideLater.stop();
    else if (shown)
        strip->show();
    else
        hideLater.start(0);
}

void TStepCounts::ShowAccount()
{
    const RunAccount& account = run.Account();
    if (!account.runOnBoard || account.countsDue)
        Show(account);
    // Placed once they are shown, for the room they take.
    Place(account.runOnBoard);
}

void TStepCounts::Show(const RunAccount& account)
{
    const int n = account.runOnBoard ? account.boardSize : 0;
    const StepTally& counts = account.counts;
    const bool atShown = account.countsAtShownStep;
    const QString text = atShown ? StepCountsText(counts) : LastStepCountsText(counts);
    std::vector<std::uint64_t> rows(std::size_t(std::max(n, 0)));
    for (int row = 0; row < n; ++row)
        rows[std::size_t(row)] = counts.PlacedInRow(row);
    chart->SetPlacements(std::move(rows));
    label->SetText(text);
    const QString tooltipRows = RowPlacementsIntro() + u'\n' + RowPlacementsText(counts, n, rowsATooltipLine);
    const QString tooltip = atShown ? tooltipRows : LastStepCountsWhy() + u'\n' + tooltipRows;
    label->SetOwnToolTip(tooltip);
    chart->setToolTip(text + u'\n' + tooltip);
    const QString rowsNow = RowPlacementsText(counts, n);
    if (rowsNow != rowsText || label->accessibleName() != Spoken(text)) {
        rowsText = rowsNow;
        report.Request();
    }
}

void TStepCounts::ReportCounts()
{
    // Each told only where it changed.
    if (const QString name = Spoken(label->text()); label->accessibleName() != name)
        label->setAccessibleName(name);
    if (label->accessibleDescription() != rowsText) {
        label->setAccessibleDescription(rowsText);
        chart->setAccessibleDescription(rowsText);
    }
}
