#include "SearchCodePane.h"

#include "ErrorReport.h"
#include "SearchCodeView.h"
#include "SearchRun.h"
#include "WindowFit.h"

#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>

TSearchCodePane::TSearchCodePane(QMainWindow& window, TSearchRun& run, TWindowFit& fit)
    : QDockWidget(tr("Search Code"), &window), window(window), run(run), fit(fit)
{
    setObjectName(QStringLiteral("dckSearchCode"));
    // The option of the attacked squares heads the pane, in the window's font, over the code in
    // the log's.
    auto* contents = new QWidget(this);
    auto* attacks = new QCheckBox(tr("Show attac&ked squares"), contents);
    attacks->setObjectName(QStringLiteral("chkShowAttacks"));
    attacks->setToolTip(tr("Shades the squares that the pieces on the board attack"));
    codeView = new TSearchCodeView(contents);
    codeView->Follow(run);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(attacks);
    layout->addWidget(codeView, 1);
    setWidget(contents);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    window.addDockWidget(Qt::RightDockWidgetArea, this);
    hide();

    QAction* show = toggleViewAction();
    show->setText(tr("Show Search Code"));
    show->setObjectName(QStringLiteral("actShowSearchCode"));
    show->setShortcut(Qt::Key_F9);
    window.addAction(show);
    // Shown from the keys or the menu, it has the focus: the line lit is read out.
    connect(show, &QAction::triggered, codeView, [this](bool shown) {
        if (shown)
            codeView->setFocus(Qt::ShortcutFocusReason);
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
    fit.SetBeside(this);
    connect(this, &QDockWidget::visibilityChanged, this, Guarded(this, &TSearchCodePane::ShownOrHidden));
}

void TSearchCodePane::SetCodeFont(const QFont& font)
{
    codeView->setFont(font);
}

void TSearchCodePane::ShownOrHidden()
{
    if (!run.Options().sizeWindowToBoard)
        return;
    // The pane as wide as its code, and a fitted window wider or narrower by as much, once the
    // pane is laid out.
    QTimer::singleShot(0, &fit, Guarded([this] {
        if (isVisible())
            window.resizeDocks({this}, {sizeHint().width()}, Qt::Horizontal);
        fit.FitWindowToBoard();
    }));
}
