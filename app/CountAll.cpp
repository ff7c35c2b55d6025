#include "CountAll.h"

#include "Announcer.h"
#include "CountText.h"
#include "ErrorReport.h"
#include "RunTexts.h"
#include "SearchRun.h"
#include "Settings.h"
#include "SolutionCounter.h"
#include "StatusBar.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How long a count took: to a tenth of a second under ten seconds, where a count of 16 queens
// and one of 18 differ.
QString CountDurationText(double seconds)
{
    if (seconds >= 9.95)
        return DurationText(seconds);
    if (seconds < 0.05)
        return TCountAll::tr("less than a tenth of a second");
    //: A duration under ten seconds, to a tenth: "4.1 seconds".
    return TCountAll::tr("%1 seconds").arg(CountLocale().toString(seconds, 'f', 1));
}

// How often the dialog asks the count how far it is: as often as its words can be read.
constexpr int pollInterval = 250;

// A run with more seconds than these left hears how long Count All would take.
constexpr double longRun = 3600;

// How long a count of n queens or rooks takes on all cores: its estimated nodes at the pace of a
// count of 14 queens on one thread, measured once (some 50 ms), spread over the cores as the
// counter spreads them (nearly evenly). Rooks are worked out at once. Blocks the calling thread.
double EstimatedCountSeconds(int n, bool queens)
{
    if (!queens)
        return 0;
    static const double secondsPerNode = [] {
        SolutionCounter sample(14, true, 1);
        sample.Run();
        return sample.Progress().secondsElapsed / double(std::max<std::uint64_t>(sample.Nodes(), 1));
    }();
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    return double(SolutionCounter(n, true).Nodes()) * secondsPerNode / (cores * 0.95);
}

}  // namespace

TCountAll::TCountAll(QWidget& window, TSearchRun& run, TPanelStatusBar& statusBar)
    : QObject(&window), window(window), run(run), statusBar(statusBar)
{
    setObjectName(QStringLiteral("countAll"));
    auto* open = new QAction(tr("Count All Solutions..."), this);
    open->setObjectName(QStringLiteral("actCountAll"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    window.addAction(open);
    menuActions << open;
    connect(open, &QAction::triggered, this, Guarded(this, &TCountAll::Open));
    poll.setInterval(pollInterval);
    connect(&poll, &QTimer::timeout, this, &TCountAll::ShowProgress);
    connect(&run, &TSearchRun::shownChanged, this, &TCountAll::FollowRun);
    connect(&run, &TSearchRun::logCleared, this, [this] { estimateAsked = false; });
}

TCountAll::~TCountAll()
{
    if (counter)
        counter->Stop();
    if (worker.joinable())
        worker.join();
    if (estimating.joinable())
        estimating.join();
}

void TCountAll::FollowRun()
{
    const RunAccount& shown = run.Account();
    if (estimateAsked || !shown.runOnBoard || shown.state != PlayState::Playing || !shown.secondsLeft ||
        *shown.secondsLeft < longRun || estimating.joinable())
        return;
    estimateAsked = true;
    const int n = shown.boardSize;
    const bool queens = shown.queens;
    estimating = std::thread([this, n, queens] {
        const double seconds = EstimatedCountSeconds(n, queens);
        QMetaObject::invokeMethod(this, [this, n, queens, seconds] {
            estimating.join();
            TellEstimate(n, queens, seconds);
        }, Qt::QueuedConnection);
    });
}

void TCountAll::TellEstimate(int n, bool queens, double seconds)
{
    const RunAccount& shown = run.Account();
    // Said only while that run still has long to go.
    if (!shown.runOnBoard || shown.state == PlayState::Stopped || shown.boardSize != n || shown.queens != queens)
        return;
    const QString key = menuActions.front()->shortcut().toString(QKeySequence::NativeText);
    statusBar.SayForAWhile(
            queens ? //: %1: the key of Count All Solutions; %2: the board, "20 queens"; %3: how long
                     //: Count All would take, "4 minutes".
                    tr("Count All Solutions (%1) counts %2 in about %3.")
                            .arg(key, BoardText(n, queens), CountDurationText(std::max(seconds, 0.1)))
                   //: %1: the key of Count All Solutions; %2: the board, "20 rooks".
                   : tr("Count All Solutions (%1) works out the solutions of %2 at once.").arg(key, BoardText(n, queens)));
}

void TCountAll::Open()
{
    if (dialog) {
        // Opened again, it offers the board as it is now, unless it is counting.
        if (!counter)
            OfferBoard();
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    // Made on the heap and kept: the count goes on while the dialog is hidden behind the window.
    dialog = new QDialog(&window);
    dialog->setObjectName(QStringLiteral("dlgCountAll"));
    dialog->setWindowTitle(tr("Count All Solutions"));
    auto* layout = new QVBoxLayout(dialog);
    auto* form = new QFormLayout;
    size = new QSpinBox(dialog);
    size->setObjectName(QStringLiteral("spnCountSize"));
    size->setRange(KeptSettings::smallestBoard, KeptSettings::largestBoard);
    form->addRow(tr("Board &size:"), size);
    pieces = new QComboBox(dialog);
    pieces->setObjectName(QStringLiteral("cmbCountPieces"));
    pieces->addItems({tr("Queens"), tr("Rooks")});
    form->addRow(tr("&Pieces:"), pieces);
    layout->addLayout(form);
    progress = new QProgressBar(dialog);
    progress->setObjectName(QStringLiteral("barCountProgress"));
    progress->setRange(0, 1000);
    progress->setTextVisible(false);
    progress->setAccessibleName(tr("Progress of the count"));
    layout->addWidget(progress);
    status = new QLabel(dialog);
    status->setObjectName(QStringLiteral("lblCountStatus"));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for an answer of two lines, so that the dialog keeps its size as the texts change.
    status->setMinimumHeight(2 * status->fontMetrics().lineSpacing());
    status->setMinimumWidth(status->fontMetrics().averageCharWidth() * 50);
    layout->addWidget(status);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    start = buttons->addButton(tr("&Count"), QDialogButtonBox::ActionRole);
    start->setObjectName(QStringLiteral("btnCountStart"));
    stop = buttons->addButton(tr("S&top"), QDialogButtonBox::ActionRole);
    stop->setObjectName(QStringLiteral("btnCountStop"));
    layout->addWidget(buttons);
    announcer = new TAnnouncer(dialog);
    connect(start, &QPushButton::clicked, this, Guarded(this, &TCountAll::Start));
    connect(stop, &QPushButton::clicked, this, Guarded(this, &TCountAll::Stop));
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Closed, the dialog ends its count.
    connect(dialog, &QDialog::finished, this, Guarded(this, &TCountAll::Stop));
    OfferBoard();
    status->setText(tr("Counts every solution of the board, and the distinct ones, on all %1 cores.")
                            .arg(std::max(1U, std::thread::hardware_concurrency())));
    ShowCounting(false);
    dialog->show();
    start->setFocus();
}

void TCountAll::OfferBoard()
{
    size->setValue(run.BoardSize());
    pieces->setCurrentIndex(run.QueensMode() ? 0 : 1);
}

void TCountAll::ShowCounting(bool on)
{
    start->setEnabled(!on);
    stop->setEnabled(on);
    size->setEnabled(!on);
    pieces->setEnabled(!on);
    if (on)
        stop->setFocus();
    else if (stop->hasFocus() || !dialog->focusWidget())
        start->setFocus();
}

void TCountAll::Start()
{
    if (counter)
        return;
    countedSize = size->value();
    countedQueens = pieces->currentIndex() == 0;
    counter = std::make_unique<SolutionCounter>(countedSize, countedQueens);
    result = {};
    progress->setValue(0);
    ShowCounting(true);
    //: %1: the board counted, "18 queens".
    Tell(tr("Counting the solutions of %1...").arg(BoardText(countedSize, countedQueens)));
    worker = std::thread([this, count = counter.get()] {
        result = count->Run();
        QMetaObject::invokeMethod(this, &TCountAll::Finished, Qt::QueuedConnection);
    });
    poll.start();
}

void TCountAll::Stop()
{
    if (counter)
        counter->Stop();
}

void TCountAll::ShowProgress()
{
    if (!counter || !dialog)
        return;
    const CountProgress now = counter->Progress();
    progress->setValue(int(now.shareDone * 1000));
    // The pace so far, once there is one to go by.
    const std::optional<double> left = now.secondsElapsed > 0.5 ? now.SecondsLeft() : std::nullopt;
    const QString done = tr("%1 done").arg(PercentText(now.shareDone));
    status->setText(JoinedRemarks(done, left ? TimeLeftText(left) : QString()));
    progress->setAccessibleDescription(status->text());
}

void TCountAll::Finished()
{
    poll.stop();
    if (worker.joinable())
        worker.join();
    const CountProgress done = counter ? counter->Progress() : CountProgress{};
    counter.reset();
    if (!dialog)
        return;
    const double share = done.shareDone;
    const double seconds = done.secondsElapsed;
    progress->setValue(result.complete ? 1000 : int(share * 1000));
    ShowCounting(false);
    //: The answer of Count All: %1 the board, "18 queens"; %2 its solutions; %3 the distinct ones
    //: among them; %4 how long the count took, "4.1 seconds".
    const QString text = tr("%1: %2 solution(s), %3 distinct, counted in %4.", nullptr, PluralCount(result.solutions))
                                 .arg(BoardText(countedSize, countedQueens), CountText(std::int64_t(result.solutions)),
                                      CountText(std::int64_t(result.distinct)), CountDurationText(seconds));
    //: %1: how much of the count was done, "37%".
    Tell(result.complete ? text : tr("Stopped at %1, before the count was done.").arg(PercentText(share)));
}

QString TCountAll::BoardText(int n, bool queens)
{
    return queens ? tr("%1 queen(s)", nullptr, n).arg(n) : tr("%1 rook(s)", nullptr, n).arg(n);
}

void TCountAll::Tell(const QString& text)
{
    status->setText(text);
    progress->setAccessibleDescription(text);
    announcer->Announce(text);
}
