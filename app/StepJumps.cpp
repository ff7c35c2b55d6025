#include "StepJumps.h"

#include "Announcer.h"
#include "CountText.h"
#include "ErrorReport.h"
#include "SearchRun.h"
#include "StatusBar.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The number a step's box holds, as any of the languages' numbers: the digits, a sign, and the
// separators of the language's groups, or spaces; none where it holds no number.
std::optional<qlonglong> TypedNumber(const QString& typed, bool& tooLarge)
{
    QString compact;
    for (const QChar c : typed) {
        // Typed spaces where the language groups with a narrow space, and none at all.
        if (!c.isSpace())
            compact += c;
    }
    tooLarge = false;
    bool ok = false;
    qlonglong number = CountLocale().toLongLong(compact, &ok);
    if (!ok)
        number = compact.toLongLong(&ok);
    if (ok)
        return number;
    // More digits than any run makes steps.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    tooLarge = digits.match(compact).hasMatch();
    return std::nullopt;
}

// Go to Step's dialog: the step's number, the shown one's at first, from 1 to `steps`; whatever
// was typed stays in the box until it is a step's number. The step chosen, from 1; none where the
// dialog was cancelled.
std::optional<std::uint64_t> AskForStep(QWidget& window, std::uint64_t shown, std::uint64_t steps)
{
    // Made on the heap: the window may go while the dialog waits, and takes it along.
    const QPointer<QDialog> dialog = new QDialog(&window);
    dialog->setObjectName(QStringLiteral("dlgGoToStep"));
    dialog->setWindowTitle(TStepJumps::tr("Go to Step"));
    // A small box with its title whole, and room for a refusal of two lines under the number.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setMinimumWidth(dialog->fontMetrics().averageCharWidth() * 45);
    auto* layout = new QVBoxLayout(dialog);
    auto* label = new QLabel(TStepJumps::tr("&Step, from 1 to %1:").arg(CountText(std::int64_t(steps))), dialog);
    auto* box = new QLineEdit(CountText(std::int64_t(shown)), dialog);
    box->setObjectName(QStringLiteral("edtStepNumber"));
    box->selectAll();
    label->setBuddy(box);
    auto* refusal = new QLabel(dialog);
    refusal->setObjectName(QStringLiteral("lblStepRefused"));
    refusal->setWordWrap(true);
    refusal->hide();
    // A refusal is heard where the focus stays, in the box.
    auto* announcer = new TAnnouncer(dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(label);
    layout->addWidget(box);
    layout->addWidget(refusal);
    layout->addWidget(buttons);
    std::optional<std::uint64_t> chosen;
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [&] {
        const TypedStep typed = ReadTypedStep(box->text(), steps);
        if (typed.step) {
            chosen = typed.step;
            dialog->accept();
            return;
        }
        refusal->setText(typed.refusal);
        refusal->show();
        dialog->adjustSize();
        box->setAccessibleDescription(typed.refusal);
        box->setFocus(Qt::OtherFocusReason);
        announcer->Announce(typed.refusal);
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    dialog->exec();
    if (!dialog)
        return std::nullopt;
    delete dialog;
    return chosen;
}

}  // namespace

TypedStep ReadTypedStep(const QString& typed, std::uint64_t steps)
{
    const QString range = CountText(std::int64_t(steps));
    bool tooLarge = false;
    const std::optional<qlonglong> number = TypedNumber(typed, tooLarge);
    if (number && *number >= 1 && std::uint64_t(*number) <= steps)
        return {std::uint64_t(*number), {}};
    if (number || tooLarge) {
        const QString asked = number ? CountText(*number) : typed.trimmed();
        //: %1 is the number typed, %2 the steps the run has made.
        return {std::nullopt, TStepJumps::tr("There is no step %1: type a number from 1 to %2.").arg(asked, range)};
    }
    return {std::nullopt, TStepJumps::tr("Type a step number from 1 to %1.").arg(range)};
}

TStepJumps::TStepJumps(QWidget& window, TSearchRun& run, TPanelStatusBar& statusBar)
    : QObject(&window), window(window), run(run), statusBar(statusBar)
{
    setObjectName(QStringLiteral("stepJumps"));
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    menuActions << separator;
    auto* goTo = new QAction(tr("&Go to Step..."), this);
    goTo->setObjectName(QStringLiteral("actGoToStep"));
    goTo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(goTo, &QAction::triggered, this, Guarded(this, &TStepJumps::GoToStep));
    menuActions << goTo;
    // Beside F7 and F8, which step back and forward: with Shift to a solution, with Ctrl and Shift
    // to a backtrack. Ctrl alone with an F key switches workspaces on some desktops.
    const struct {
        const char* name;
        const char* text;
        QKeySequence key;
        SolverEvent event;
        bool forward;
    } jumps[] = {
            {"actPreviousSolution", QT_TR_NOOP("Previous Solution"), QKeySequence(Qt::SHIFT | Qt::Key_F7),
             SolverEvent::Solution, false},
            {"actNextSolution", QT_TR_NOOP("Next Solution"), QKeySequence(Qt::SHIFT | Qt::Key_F8), SolverEvent::Solution,
             true},
            {"actPreviousBacktrack", QT_TR_NOOP("Previous Backtrack"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7),
             SolverEvent::Backtrack, false},
            {"actNextBacktrack", QT_TR_NOOP("Next Backtrack"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8),
             SolverEvent::Backtrack, true},
    };
    for (const auto& jump : jumps) {
        auto* action = new QAction(tr(jump.text), this);
        action->setObjectName(QLatin1String(jump.name));
        action->setShortcut(jump.key);
        connect(action, &QAction::triggered, this,
                Guarded([this, event = jump.event, forward = jump.forward] { GoToNext(event, forward); }));
        menuActions << action;
    }
    for (QAction* action : std::as_const(menuActions)) {
        if (!action->isSeparator())
            window.addAction(action);
    }
    connect(&run, &TSearchRun::shownChanged, this, &TStepJumps::ShowEnabled);
    ShowEnabled();
}

void TStepJumps::ShowEnabled()
{
    // While the run plays the actions stay enabled, as the keys of the step buttons act then too,
    // so that a key pressed then is told why it shows nothing.
    const bool runOnBoard = run.Account().runOnBoard;
    for (QAction* action : std::as_const(menuActions)) {
        if (!action->isSeparator())
            action->setEnabled(runOnBoard);
    }
}

void TStepJumps::GoToStep()
{
    // A run that plays is not paused for the dialog: the run buttons alone change its state, as
    // Enter on a solution of the list or F7 while it plays tell to pause it first; and a step
    // shown while it plays would be gone with its next frame.
    if (run.GoToStepLimit() == TSearchRun::StepLimit::Playing) {
        SayWhy(tr("Pause the run to go to a step"));
        return;
    }
    if (run.GoToStepLimit() != TSearchRun::StepLimit::None)
        return;
    const std::uint64_t steps = run.Record().Steps();
    const std::uint64_t shown = std::min(run.Account().step.value_or(steps - 1), steps - 1);
    const auto step = AskForStep(window, shown + 1, steps);
    // The run may have been stopped or its board rebuilt while the dialog was open.
    if (step && run.GoToStep(*step - 1) == TSearchRun::StepLimit::None)
        Shown();
}

void TStepJumps::GoToNext(SolverEvent event, bool forward)
{
    const bool solution = event == SolverEvent::Solution;
    switch (run.GoToNext(event, forward)) {
    case TSearchRun::StepLimit::None:
        Shown();
        break;
    case TSearchRun::StepLimit::Playing:
        SayWhy(tr("Pause the run to go to a step"));
        break;
    case TSearchRun::StepLimit::First:
        SayWhy(solution ? tr("There is no solution before this step") : tr("There is no backtrack before this step"));
        break;
    case TSearchRun::StepLimit::Last:
        SayWhy(solution ? tr("There is no solution after this step") : tr("There is no backtrack after this step"));
        break;
    case TSearchRun::StepLimit::NoRun:
        break;
    }
}

void TStepJumps::SayWhy(const QString& why)
{
    saidWhy = why;
    statusBar.SayForAWhile(why);
}

void TStepJumps::Shown()
{
    if (!saidWhy.isEmpty() && statusBar.Notice() == saidWhy)
        statusBar.ShowNotice({});
    saidWhy.clear();
}
