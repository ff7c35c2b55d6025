#include "CountAll.h"

#include "Announcer.h"
#include "CountText.h"
#include "ErrorReport.h"
#include "RunTexts.h"
#include "SearchRun.h"
#include "Settings.h"
#include "SolutionCounter.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How often the dialog asks the count how far it is: as often as its words can be read.
constexpr int pollInterval = 250;

}  // namespace

TCountAll::TCountAll(QWidget& window, TSearchRun& run) : QObject(&window), window(window), run(run)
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
}

TCountAll::~TCountAll()
{
    if (counter)
        counter->Stop();
    if (worker.joinable())
        worker.join();
}

void TCountAll::Open()
{
    if (dialog) {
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
    // The board's size and kind are offered at first.
    size->setValue(run.BoardSize());
    pieces->setCurrentIndex(run.QueensMode() ? 0 : 1);
    status->setText(tr("Counts every solution of the board, and the distinct ones, on all %1 cores.")
                            .arg(std::max(1U, std::thread::hardware_concurrency())));
    ShowCounting(false);
    dialog->show();
    start->setFocus();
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
    Tell(tr("Counting the solutions of %1...").arg(BoardText()));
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
                                 .arg(BoardText(), CountText(std::int64_t(result.solutions)),
                                      CountText(std::int64_t(result.distinct)), DurationText(seconds));
    //: %1: how much of the count was done, "37%".
    Tell(result.complete ? text : tr("Stopped at %1, before the count was done.").arg(PercentText(share)));
}

QString TCountAll::BoardText() const
{
    return countedQueens ? tr("%1 queen(s)", nullptr, countedSize).arg(countedSize)
                         : tr("%1 rook(s)", nullptr, countedSize).arg(countedSize);
}

void TCountAll::Tell(const QString& text)
{
    status->setText(text);
    progress->setAccessibleDescription(text);
    announcer->Announce(text);
}
