#include "SearchCodePane.h"

#include "ErrorReport.h"
#include "SearchCodeView.h"
#include "SearchRun.h"
#include "WindowFit.h"

#include <QAction>
#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <algorithm>

TSearchCodePane::TSearchCodePane(QMainWindow& window, QDockWidget& dock, TSearchCodeView& codeView, TSearchRun& run,
                                 TWindowFit& fit)
    : QObject(&dock), window(window), dock(dock), codeView(codeView), run(run), fit(fit)
{
    codeView.Follow(run);
    dock.hide();

    // The option's control: the run controls set the option from it, and the pane follows the
    // option, which the settings keep.
    auto* show = new QAction(tr("Show Search Code"), this);
    show->setObjectName(QStringLiteral("actShowSearchCode"));
    show->setCheckable(true);
    show->setShortcut(Qt::Key_F9);
    window.addAction(show);
    connect(&run, &TSearchRun::optionChanged, this, [this](std::size_t option) {
        if (optionTable[option].effects & OptionEffect::ShowsTheCode)
            this->dock.setVisible(this->run.Options().showSearchCode);
    });
    // The pane's own close button turns the option off; the pane hidden with the window keeps it.
    dock.installEventFilter(this);
    // Shown from the keys or the menu, it has the focus: the line lit is read out.
    connect(show, &QAction::triggered, &codeView, [&codeView](bool shown) {
        if (shown)
            codeView.setFocus(Qt::ShortcutFocusReason);
    });
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    // The same option on the board's menu, where it is found while the pane is hidden.
    auto* showAttacks = new QAction(tr("Show Attacked Squares"), this);
    showAttacks->setObjectName(QStringLiteral("actShowAttacks"));
    showAttacks->setCheckable(true);
    connect(showAttacks, &QAction::triggered, &run,
            Guarded([&run, showAttacks] { run.SetOption(&RunOptions::showAttacks, showAttacks->isChecked()); }));
    connect(&run, &TSearchRun::optionChanged, showAttacks,
            [&run, showAttacks] { showAttacks->setChecked(run.Options().showAttacks); });
    menuActions << separator << show << showAttacks;
    fit.SetBeside(&dock);
    connect(&dock, &QDockWidget::visibilityChanged, this, Guarded(this, &TSearchCodePane::ShownOrHidden));
}

bool TSearchCodePane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &dock && event->type() == QEvent::Close)
        Guarded([this] { run.SetOption(&RunOptions::showSearchCode, false); })();
    return QObject::eventFilter(watched, event);
}

void TSearchCodePane::SetCodeFont(const QFont& font)
{
    codeView.setFont(font);
}

int TSearchCodePane::Width() const
{
    return dock.isVisible() ? dock.width() : keptWidth;
}

int TSearchCodePane::FirstWidth() const
{
    if (keptWidth > 0)
        return keptWidth;
    // A fitted window grows by the pane's width, as far as its screen lets it.
    int third = window.width() / 3;
    if (run.Options().sizeWindowToBoard && !fit.SizedByTheDesktop()) {
        const QScreen* screen = window.screen();
        third = std::min(window.width() / 2, screen ? screen->availableGeometry().width() / 3 : third);
    }
    return std::min(codeView.sizeHint().width(), third);
}

void TSearchCodePane::ShownOrHidden(bool shown)
{
    if (!shown && dock.width() > 0 && !window.isHidden())
        keptWidth = dock.width();
    // The pane at its width, and a fitted window wider or narrower by as much, once the pane is
    // laid out.
    QTimer::singleShot(0, &fit, Guarded([this] {
        if (dock.isVisible()) {
            window.resizeDocks({&dock}, {FirstWidth()}, Qt::Horizontal);
            window.layout()->activate();
        }
        if (run.Options().sizeWindowToBoard)
            fit.FitWindowToBoard();
    }));
}
