#include "CountsDisplay.h"

#include "RunTexts.h"
#include "SearchRun.h"
#include "SolutionListModel.h"
#include "SolutionListView.h"
#include "StatusBar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A label of a fixed size that asks for it, or for its text's width where that is more: the tab
// widget places its corner by the size asked. (A label's own hints keep the fixed size they were
// first asked with.)
class TFixedLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override
    {
        const QMargins margins = contentsMargins();
        return QSize(fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right(), 0)
                .expandedTo(minimumSize());
    }
    QSize minimumSizeHint() const override { return minimumSize(); }
};

}  // namespace

TCountsDisplay::TCountsDisplay(QObject* parent, Views views, const TSearchRun& run)
    : QObject(parent), views(views), run(run)
{
    setObjectName(QStringLiteral("countsDisplay"));
    // Beside the tabs, seen whichever is shown; the status bar counts them all. Before it, while
    // the list is shown, the box that shows the distinct solutions alone: "[x] 12 distinct".
    auto* corner = new QWidget(&views.infoTabs);
    corner->setObjectName(QStringLiteral("pnlDistinct"));
    corner->setAutoFillBackground(true);
    auto* cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(0, 0, 0, 0);
    cornerLayout->setSpacing(0);
    distinctOnly = new QCheckBox(corner);
    distinctOnly->setObjectName(QStringLiteral("chkDistinctOnly"));
    distinctOnly->setAccessibleName(tr("Distinct solutions only"));
    distinctOnly->setToolTip(tr("Only the distinct solutions: the first of each set of solutions that are "
                                "rotations or reflections of one another, with their numbers as found"));
    QSizePolicy kept = distinctOnly->sizePolicy();
    kept.setRetainSizeWhenHidden(true);  // the count stays where it is
    distinctOnly->setSizePolicy(kept);
    distinctCount = new TFixedLabel(corner);
    distinctCount->setObjectName(QStringLiteral("lblDistinct"));
    distinctCount->setContentsMargins(4, 0, 4, 0);
    // Opaque, so that a new count repaints the label alone.
    distinctCount->setAutoFillBackground(true);
    // Next to the box, as a box's own text; a click on it ticks the box, where it is shown.
    distinctCount->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    distinctCount->installEventFilter(this);
    cornerLayout->addWidget(distinctOnly);
    cornerLayout->addWidget(distinctCount);
    views.infoTabs.setCornerWidget(corner);
    views.infoTabs.tabBar()->setObjectName(QStringLiteral("barInfoTabs"));
    rows = new TSolutionListModel(run, this);
    views.solutions.setModel(rows);
    QWidget::setTabOrder(&views.solutions, distinctOnly);
    connect(distinctOnly, &QCheckBox::toggled, &views.solutions, &TSolutionListView::SetDistinctOnly);
    connect(rows, &TSolutionListModel::distinctOnlyChanged, distinctOnly, &QCheckBox::setChecked);
    distinctOnly->setChecked(settings.Read().distinctOnly);
    connect(distinctOnly, &QCheckBox::toggled, this, [this](bool only) {
        if (const QString failure = settings.KeepDistinctOnly(only); !failure.isEmpty())
            this->views.statusBar.SayForAWhile(failure);
    });
    connect(&views.infoTabs, &QTabWidget::currentChanged, this, &TCountsDisplay::ShowDistinctOnlyBox);
    ShowDistinctOnlyBox();
    ShowSolutionCounts(0, 0, 0);

    connect(&run, &TSearchRun::shownChanged, this, &TCountsDisplay::ShowAccount);
    connect(&run, &TSearchRun::pieceKindChanged, this, &TCountsDisplay::PieceKindChanged);
    connect(&run, &TSearchRun::stateChanged, this,
            [this](PlayState state) { countsReport.SetPaced(state == PlayState::Playing); });
}

bool TCountsDisplay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == distinctCount && event->type() == QEvent::MouseButtonRelease && distinctOnly->isVisible() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        distinctOnly->click();
    return QObject::eventFilter(watched, event);
}

void TCountsDisplay::ShowDistinctOnlyBox()
{
    const QWidget* page = views.infoTabs.currentWidget();
    distinctOnly->setVisible(page && page->isAncestorOf(&views.solutions));
}

void TCountsDisplay::ShowAccount()
{
    const RunAccount& account = run.Account();
    // Before the first run the panel keeps what the window started with.
    if (account.runStarted) {
        views.statusBar.SetPanelText(1, SolutionsFoundText(account.solutions));
        views.statusBar.SetPanelToolTip(1, DistinctSolutionsText(account.solutions, account.distinct));
    }
    // The list and the distinct count are of the run on the board; after a new board, of none.
    const bool onBoard = account.runOnBoard;
    ShowSolutionCounts(onBoard ? account.solutions : 0, onBoard ? account.distinct : 0,
                       onBoard ? account.solutionsKept : 0);
    if (account.solutionRow && account.solutionRow != shownRow) {
        // A solution the list does not show (an image, while it shows distinct ones) leaves its
        // current row as it was.
        if (const std::optional<int> row = rows->RowOfSolution(*account.solutionRow))
            views.solutions.setCurrentIndex(rows->index(*row, 0));
    }
    shownRow = account.solutionRow;

    views.statusBar.ShowLookBack(account.board == RunAccount::Board::PastStep ? account.caption : QString());
    views.statusBar.ShowHoldReason(account.heldAtSolution ? PausedAtSolutionText(*account.heldAtSolution) : QString());
    // The board shows the last solution, plain, rather than the last step's lifted piece; or
    // nothing, where there is none. A quiet search's board shows the pieces set all the while.
    const bool setUp = account.board == RunAccount::Board::SetUp;
    endCaption = !onBoard || !account.complete ? QString()
                 : account.solutions > 0       ? (setUp ? QString() : LastSolutionText(account.solutions))
                                               : NoSolutionText(account.boardSize, account.fixed.Any());
    ShowRemark();
    ShowProgress();
}

void TCountsDisplay::ShowProgress()
{
    const RunAccount& account = run.Account();
    if (!account.runOnBoard) {
        views.statusBar.SetProgress(0.0);
        views.statusBar.SetProgressDetails({}, {});
        return;
    }
    views.statusBar.SetProgress(account.progress);
    if (!account.countsDue)
        return;
    const QString words = account.complete ? FinishedInText(account.seconds) : TimeLeftText(account.secondsLeft);
    views.statusBar.SetProgressDetails(
            ProgressDetailsText(account.steps, account.seconds, account.progress, account.secondsLeft), words);
}

void TCountsDisplay::ShowSolutionCounts(std::int64_t solutions, std::int64_t distinct, std::size_t kept)
{
    const QString text = DistinctCountText(distinct);
    if (text != distinctCount->text()) {
        distinctCount->setText(text);
        FitDistinctCount();
    }
    const QString counts = SolutionListText(solutions, distinct, kept);
    if (distinctCount->toolTip() != counts) {
        distinctCount->setToolTip(counts);
        countsReport.Request();
    }
    const bool allKept = std::uint64_t(solutions) <= kept;
    views.solutionsKept.setVisible(!allKept);
    if (!allKept)
        views.solutionsKept.setText(KeptSolutionsText(kept));
}

void TCountsDisplay::FitToTextSize()
{
    const QMargins margins = distinctCount->contentsMargins();
    distinctCount->setFixedSize(
            distinctCount->fontMetrics().horizontalAdvance(DistinctCountText(999'999)) + margins.left() + margins.right(),
            distinctCount->fontMetrics().height() + margins.top() + margins.bottom());
    distinctShape.clear();
    FitDistinctCount();
}

void TCountsDisplay::FitDistinctCount()
{
    // Its width grows with the count's digits, never shrinks: a label of a fixed size asks for no
    // new layout of the pane at each new count. Measured only where the text takes another shape
    // (its digits aside), for the widest text of that shape, rather than at each count a playing
    // run shows.
    const QString text = distinctCount->text();
    QString shape = text;
    for (QChar& c : shape)
        if (c.isDigit())
            c = u'0';
    if (shape == distinctShape)
        return;
    distinctShape = shape;
    const QFontMetrics metrics = distinctCount->fontMetrics();
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    shape.replace(u'0', widest);
    const int width = distinctCount->sizeHint().width() + metrics.horizontalAdvance(shape) - metrics.horizontalAdvance(text);
    if (width > distinctCount->width())
        distinctCount->setFixedWidth(width);
}

void TCountsDisplay::ReportCounts()
{
    // A label with a name of its own tells no change of its text. Each is told only where its
    // text changed: a run that plays shows its counts once a screen frame.
    if (distinctCount->accessibleName() != distinctCount->text())
        distinctCount->setAccessibleName(distinctCount->text());
    const QString counts = distinctCount->toolTip();
    if (views.solutions.accessibleDescription() != counts)
        views.solutions.setAccessibleDescription(counts);
}

void TCountsDisplay::PieceKindChanged(bool queens)
{
    ShowRemark();
    if (const auto kind = run.BoardRunKind(); kind && *kind != queens)
        views.statusBar.Announce(NextPieceKindText(queens));
}

void TCountsDisplay::ShowRemark()
{
    const auto kind = run.BoardRunKind();
    const QString next =
            kind && *kind != run.QueensMode() ? NextPieceKindText(run.QueensMode(), !endCaption.isEmpty()) : QString();
    views.statusBar.ShowRemark(JoinedRemarks(endCaption, next));
}
