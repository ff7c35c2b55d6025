#include "SearchCodePane.h"

#include "ErrorReport.h"
#include "SearchCodeView.h"
#include "SearchRun.h"
#include "WindowFit.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QTimer>

TSearchCodePane::TSearchCodePane(QMainWindow& window, QDockWidget& dock, TSearchCodeView& codeView, TSearchRun& run,
                                 TWindowFit& fit)
    : QObject(&dock), window(window), dock(dock), codeView(codeView), run(run), fit(fit)
{
    codeView.Follow(run);
    dock.hide();

    QAction* show = dock.toggleViewAction();
    show->setText(tr("Show Search Code"));
    show->setObjectName(QStringLiteral("actShowSearchCode"));
    show->setShortcut(Qt::Key_F9);
    window.addAction(show);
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

void TSearchCodePane::SetCodeFont(const QFont& font)
{
    codeView.setFont(font);
}

void TSearchCodePane::ShownOrHidden()
{
    if (!run.Options().sizeWindowToBoard)
        return;
    // The pane as wide as its code, and a fitted window wider or narrower by as much, once the
    // pane is laid out.
    QTimer::singleShot(0, &fit, Guarded([this] {
        if (dock.isVisible())
            window.resizeDocks({&dock}, {dock.sizeHint().width()}, Qt::Horizontal);
        fit.FitWindowToBoard();
    }));
}
