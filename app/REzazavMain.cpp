#include "REzazavMain.h"

#include "Accessibility.h"
#include "BoardArea.h"
#include "BoardPictureActions.h"
#include "BoardSetUp.h"
#include "CountAll.h"
#include "CountsDisplay.h"
#include "ErrorReport.h"
#include "Handbook.h"
#include "LastFolder.h"
#include "LogFollower.h"
#include "LogView.h"
#include "PredictionView.h"
#include "RunControls.h"
#include "RunTexts.h"
#include "SearchCodePane.h"
#include "SearchCodeView.h"
#include "SearchMapFollower.h"
#include "SearchMapView.h"
#include "SolutionListModel.h"
#include "SolutionListView.h"
#include "Splitter.h"
#include "StatusBar.h"
#include "StepJumps.h"
#include "StepCounts.h"
#include "TextZoom.h"
#include "TrayIcon.h"
#include "VisualBoard.h"
#include "WindowFit.h"
#include "ZoomedLayout.h"
#include "ui_REzazavMain.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

TfrmREzazavMain* frmREzazavMain = nullptr;

namespace {

constexpr int leftPaneWidth = 226;

// Both at `zoom` times their first size.
QFont WindowFont(qreal zoom)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(11 * zoom));
    return font;
}

QFont LogFont(qreal zoom)
{
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(qRound(11 * zoom));
    return font;
}

}  // namespace

TfrmREzazavMain::TfrmREzazavMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TfrmREzazavMain>())
{
    frmREzazavMain = this;
    Q_INIT_RESOURCE(tarnwick);
    InstallAccessibleInterfaces();
    ui->setupUi(this);
    // The box's edit takes the focus for it, and is read under the box's name.
    ui->spnGridSize->findChild<QLineEdit*>()->setAccessibleName(ui->spnGridSize->accessibleName());
    setFont(WindowFont(1.0));
    ui->mmoInfo->setFont(LogFont(1.0));
    SetStatusText(0, u' ' + StateText(PlayState::Stopped));
    SetStatusText(1, u' ' + SolutionsFoundText(0));
    run = new TSearchRun(*this);
    boardArea = new TBoardArea(*ui->pnlBoard, *ui->layoutBoard, *ui->pnlSearchMap, *run);
    new TLogFollower(*ui->mmoInfo, *run);
    new TSearchMapFollower(*ui->pnlSearchMap, *run, *ui->barStatus);
    new TStepCounts(*boardArea, *run);
    fit = new TWindowFit(*this, *boardArea, {*ui->paneLeft, *ui->scrollOptions, *ui->mmoInfo, *ui->splitMain, *ui->barStatus}, *run);
    tray = new TTrayIcon(*this, *run);
    counts = new TCountsDisplay(this, {*ui->barStatus, *ui->tabInfo, *ui->lstSolutions, *ui->lblSolutionsKept}, *run);
    auto* lastFolder = new TLastFolder(this, *ui->barStatus);
    lastFolder->Follow(*ui->mmoInfo);
    lastFolder->Follow(*ui->lstSolutions);
    pictures = new TBoardPictureActions(*this, *run, *boardArea, *ui->barStatus, *lastFolder);
    zoomLayout = new TZoomedLayout(*this, {ui->pnlBoardControls, ui->pnlInfo});
    boardMenuTail << (new TBoardSetUp(*this, *run, *boardArea, *ui->barStatus))->MenuActions();
    boardMenuTail << zoomLayout->MenuActions();
    connect(&zoomLayout->Zoom(), &TTextZoom::changed, this, Guarded(this, &TfrmREzazavMain::ApplyZoom));
    codePane = new TSearchCodePane(*this, *ui->dckSearchCode, *ui->pnlSearchCode, *run, *fit);
    codePane->SetCodeFont(LogFont(1.0));
    boardMenuTail << codePane->MenuActions();
    boardMenuTail << (new TPredictionView(*this, *boardArea, *run, *ui->barStatus))->MenuActions();
    boardMenuTail << (new TStepJumps(*this, *run, *ui->barStatus))->MenuActions();
    boardMenuTail << (new TCountAll(*this, *run, *ui->barStatus))->MenuActions();
    // Once every option's box is made.
    controls = new TRunControls(*this, *ui, *run);
    MakeHelpActions();
    LayOutBeforeFirstShow();
    ui->tabInfo->tabBar()->installEventFilter(this);
    FollowRun();

    RestoreSettings();
    FormCreate();
    // Once the rest is restored: a new size keeps the settings as the controls show them.
    zoomLayout->Zoom().SetPercent(settings.Read().zoom);
    // Only what the user changes from now on is kept.
    connect(run, &TSearchRun::optionChanged, this, &TfrmREzazavMain::KeepSettings);
    connect(ui->radQueens, &QRadioButton::toggled, this, &TfrmREzazavMain::KeepSettings);
    connect(ui->spnGridSize, &QSpinBox::valueChanged, this, &TfrmREzazavMain::KeepSettings);
    connect(ui->barDelay, &QSlider::valueChanged, this, &TfrmREzazavMain::KeepSettings);
    connect(&zoomLayout->Zoom(), &TTextZoom::changed, this, &TfrmREzazavMain::KeepSettings);
    connect(&zoomLayout->Zoom(), &TTextZoom::changed, ui->barStatus,
            [this](int percent) { ui->barStatus->SayForAWhile(TextSizeText(percent)); });
    connect(boardArea, &TBoardArea::mapHeightChosen, this, &TfrmREzazavMain::KeepWindowPlace);
}

TfrmREzazavMain::~TfrmREzazavMain()
{
    if (frmREzazavMain == this)
        frmREzazavMain = nullptr;
    // The pane is hidden as QWidget's destructor deletes it, when the window is one no more.
    disconnect(ui->dckSearchCode, nullptr, nullptr, nullptr);
}

int ShownTextWidth(const QWidget& control)
{
    const QStyle& style = *control.style();
    const auto text = [&control](const QString& shown) {
        return control.fontMetrics().size(Qt::TextShowMnemonic, shown).width();
    };
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return text(label->text()) + 2 * label->margin();
    if (const auto* box = qobject_cast<const QCheckBox*>(&control))
        return style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
               style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) + text(box->text());
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control))
        return style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
               style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) + text(radio->text());
    return 0;
}

namespace {

// The controls of the options pane have fixed places, made for the English texts. A control whose
// text is longer in the window's language is widened to it, and what stands to its right on the
// panel moves along, a label that spans its right edge (the delay under the slider) widening
// with it; the panel is then no narrower than its controls. English texts fit as they are.
void FitControlsToTexts(QWidget& panel, const std::function<int(const QWidget&)>& neededWidth)
{
    QList<QWidget*> controls = panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    bool widened = false;
    for (QWidget* control : controls) {
        const int more = neededWidth(*control) - control->width();
        if (more > 0) {
            const int edge = control->x() + control->width();
            control->resize(control->width() + more, control->height());
            for (QWidget* other : controls) {
                if (other == control)
                    continue;
                // Places in the layout overlap by a few pixels.
                if (other->x() >= edge - 3)
                    other->move(other->x() + more, other->y());
                else if (qobject_cast<QLabel*>(other) && other->x() + other->width() > edge)
                    other->resize(other->width() + more, other->height());
            }
            widened = true;
        }
    }
    if (!widened)
        return;
    int right = 0;
    for (const QWidget* control : controls)
        right = std::max(right, control->x() + control->width());
    panel.setMinimumWidth(right + controls.front()->x());
}

}  // namespace

// The window is fitted to the board while it is built, from the message pane's width, so the
// panes get their places now rather than when the window is first shown.
void TfrmREzazavMain::LayOutBeforeFirstShow()
{
    zoomLayout->KeepFirstPlaces();
    FitToTextSize();
    layout()->activate();
    const int keptWidth = settings.Read().optionsWidth;
    const int optionsWidth = std::max(keptWidth > 0 ? keptWidth : leftPaneWidth, ui->paneLeft->minimumSizeHint().width());
    ui->splitMain->setSizes({optionsWidth, std::max(0, ui->splitMain->width() - optionsWidth - ui->splitMain->handleWidth())});
    optionsAtFirstSize = optionsWidth;
    ui->paneLeft->layout()->activate();
}

void TfrmREzazavMain::FitToTextSize()
{
    counts->FitToTextSize();
    // Two lines under the tabs, with every option whole: as high as a board of 8.
    const int twoLines = ui->mmoInfo->HeightForLines(2);
    ui->mmoInfo->setMinimumHeight(twoLines);
    ui->lstSolutions->setMinimumHeight(twoLines);
    // The options take the height they need first, down to where they scroll; the tabs what is
    // left, no less than two lines under them.
    ui->tabInfo->setMinimumHeight(0);
    ui->tabInfo->setMinimumHeight(ui->tabInfo->minimumSizeHint().height());
    ui->scrollOptions->updateGeometry();
    const auto textWidth = [this](const QWidget& control) {
        if (&control != ui->lblDelay)
            return ShownTextWidth(control);
        int widest = 0;
        for (const int delay : speedDelays)
            widest = std::max(widest, control.fontMetrics().horizontalAdvance(DelayText(delay)));
        return widest + 2 * ui->lblDelay->margin();
    };
    FitControlsToTexts(*ui->pnlBoardControls, textWidth);
    FitControlsToTexts(*ui->pnlInfo, textWidth);
    // The tabs whole beside a count of distinct solutions up to a million, where the language's
    // words need more than the pane's width at the start.
    const int tabsAndCount = ui->tabInfo->tabBar()->sizeHint().width() + ui->tabInfo->cornerWidget()->sizeHint().width();
    ui->tabInfo->setMinimumWidth(tabsAndCount > qRound(leftPaneWidth * zoomLayout->Zoom().Factor()) ? tabsAndCount : 0);
}

void TfrmREzazavMain::ApplyZoom()
{
    const qreal factor = zoomLayout->Zoom().Factor();
    setFont(WindowFont(factor));
    ui->mmoInfo->setFont(LogFont(factor));
    codePane->SetCodeFont(LogFont(factor));
    zoomLayout->Scale();
    ui->barStatus->SetScale(factor);
    if (handbook)
        handbook->SetTextFont(HandbookFont());
    FitToTextSize();
    // Every layout takes the new sizes now, for the fit below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The options pane grows with its text from its width at the first size, so that Ctrl+0
    // brings back the width it had, and is no narrower than its controls now need. A pane put
    // out of sight stays so.
    const QList<int> panes = ui->splitMain->sizes();
    if (panes.value(0) > 0 && panes.value(1) > 0) {
        const int options = std::max(qRound(optionsAtFirstSize * factor), ui->paneLeft->minimumSizeHint().width());
        ui->splitMain->setSizes({options, std::max(0, panes[1] + panes[0] - options)});
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    fit->FitWindowToBoard();
}

void TfrmREzazavMain::FollowRun()
{
    connect(run, &TSearchRun::stateChanged, this, [this](PlayState state) { SetStatusText(0, u' ' + StateText(state)); });
    // A run that plays tells a screen reader of its counts, progress and log at most once a
    // second; a held or stopped one of what changed at once.
    connect(run, &TSearchRun::stateChanged, ui->barStatus,
            [bar = ui->barStatus](PlayState state) { bar->SetPacedReports(state == PlayState::Playing); });
    // What is said of a step the run holds on tells what it changed on the board's focused
    // square; else what is said of a step goes on with its line or call, where the code has the
    // focus.
    connect(run, &TSearchRun::said, ui->barStatus, [this](const QString& text, Said about) {
        const QString square = about == Said::HeldStep ? boardArea->TakeCursorSquareChange() : QString();
        if (!square.isEmpty())
            ui->barStatus->Announce(WithSquareText(text, square));
        else
            ui->barStatus->Announce(about == Said::Run ? text : ui->pnlSearchCode->WithFocusedText(text));
    });
    connect(boardArea, &TBoardArea::boardBuilt, this, &TfrmREzazavMain::BoardRebuilt);
    connect(run, &TSearchRun::optionChanged, this, Guarded(this, &TfrmREzazavMain::OptionChanged));
    connect(ui->mmoInfo, &TLogView::Saved, this, Guarded(this, &TfrmREzazavMain::LogSaved));
    connect(ui->lstSolutions, &QListView::activated, this, Guarded(this, &TfrmREzazavMain::SolutionChosen));
    connect(ui->lstSolutions, &TSolutionListView::Saved, ui->barStatus, [bar = ui->barStatus](std::size_t rows, const QString& path) {
        bar->SayForAWhile(SavedSolutionsText(rows, QFileInfo(path).fileName()));
    });
    connect(ui->tabInfo, &QTabWidget::currentChanged, this, &TfrmREzazavMain::InfoTabChosen);
    connect(ui->splitMain, &TSplitter::DragEnded, this, Guarded(this, &TfrmREzazavMain::SplitterDragEnded));
}

void TfrmREzazavMain::BoardRebuilt()
{
    // After the options, before the log's and the solutions' tabs, in the order of Tab.
    TVisualBoard* const board = boardArea->Board();
    setTabOrder(ui->chkShowSearchMap, board);
    setTabOrder(board, ui->pnlSearchMap);
    board->setContextMenuPolicy(Qt::ActionsContextMenu);
    board->addActions(pictures->Actions());
    board->addActions(boardMenuTail);
    fit->FitWindowToBoard();
}

void TfrmREzazavMain::OptionChanged(std::size_t option)
{
    if (optionTable[option].effects & OptionEffect::RefitsTheWindow)
        fit->FitWindowToBoard();
}

// A fitted window fits the board again once the bar between the panes has been dragged, unless
// the drag has put one of the panes out of sight.
void TfrmREzazavMain::SplitterDragEnded()
{
    const QList<int> panes = ui->splitMain->sizes();
    const bool bothShown = panes.value(0) > 0 && panes.value(1) > 0;
    if (bothShown)
        optionsAtFirstSize = panes[0] / zoomLayout->Zoom().Factor();
    KeepWindowPlace();
    if (run->Options().sizeWindowToBoard && bothShown)
        fit->FitWindowToBoard();
}

void TfrmREzazavMain::LogSaved(std::size_t lines, const QString& path)
{
    ui->barStatus->SayForAWhile(SavedLogText(lines, QFileInfo(path).fileName()));
}

void TfrmREzazavMain::InfoTabChosen()
{
    // A tab chosen with a click: its page takes the focus, so that the keys browse it at once.
    // One chosen with the arrows on the tab bar leaves the focus there.
    if (!ui->tabInfo->tabBar()->hasFocus())
        FocusInfoPage();
}

bool TfrmREzazavMain::InfoTabKey(const QKeySequence& key)
{
    for (int tab = 0; tab < ui->tabInfo->count(); ++tab) {
        if (QKeySequence::mnemonic(ui->tabInfo->tabText(tab)) == key) {
            ui->tabInfo->setCurrentIndex(tab);
            FocusInfoPage();
            return true;
        }
    }
    return false;
}

void TfrmREzazavMain::FocusInfoPage()
{
    if (ui->tabInfo->currentWidget() == ui->tabSolutions)
        ui->lstSolutions->setFocus(Qt::ShortcutFocusReason);
    else
        ui->mmoInfo->setFocus(Qt::ShortcutFocusReason);
}

void TfrmREzazavMain::SolutionChosen(const QModelIndex& index)
{
    // The board of a playing run is the search's own.
    if (run->State() == PlayState::Playing)
        ui->barStatus->SayForAWhile(PauseToShowSolutionText());
    else
        run->ShowSolution(std::size_t(index.data(TSolutionListModel::SolutionRole).toULongLong()));
}

void TfrmREzazavMain::MakeHelpActions()
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    auto* help = new QAction(tr("Handbook"), this);
    help->setObjectName(QStringLiteral("actHandbook"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, Guarded(this, &TfrmREzazavMain::ShowHandbook));
    auto* about = new QAction(tr("About Tarnwick"), this);
    about->setObjectName(QStringLiteral("actAbout"));
    connect(about, &QAction::triggered, this, [this] { ShowAbout(this); });
    addActions({help, about});
    boardMenuTail << separator << help << about;
}

QFont TfrmREzazavMain::HandbookFont() const
{
    // The desktop's font for reading, which the zoom has brought to the window's text size.
    return QApplication::font();
}

void TfrmREzazavMain::ShowHandbook()
{
    if (!handbook)
        handbook = new THandbook(this);
    handbook->ShowWithFont(HandbookFont());
}

void TfrmREzazavMain::RestoreSettings()
{
    const KeptSettings kept = settings.Read();
    for (const OptionEntry& option : optionTable)
        run->SetOption(option.field, kept.options.*option.field);
    (kept.queens ? ui->radQueens : ui->radRooks)->setChecked(true);
    const auto position = std::find(speedDelays.begin(), speedDelays.end(), kept.delay);
    ui->barDelay->setValue(int(position - speedDelays.begin()));
    boardArea->SetMapHeight(kept.mapHeight);
    codePane->SetWidth(kept.codeWidth);
    // Maximised included; a place on a screen that is gone is moved onto the one there is.
    placeRestored = restoreGeometry(kept.place);
}

void TfrmREzazavMain::KeepSettings()
{
    KeptSettings kept;
    kept.boardSize = ui->spnGridSize->value();
    kept.queens = run->QueensMode();
    kept.options = run->Options();
    kept.delay = speedDelays[std::size_t(ui->barDelay->value())];
    kept.zoom = zoomLayout->Zoom().Percent();
    if (const QString failure = settings.KeepRun(kept); !failure.isEmpty())
        ui->barStatus->SayForAWhile(failure);
}

void TfrmREzazavMain::KeepWindowPlace()
{
    KeptSettings kept;
    kept.place = saveGeometry();
    // As at the first text size, which the window starts with before it takes the kept size.
    kept.optionsWidth = qRound(optionsAtFirstSize);
    kept.mapHeight = boardArea->ChosenMapHeight();
    kept.codeWidth = codePane->Width();
    if (const QString failure = settings.KeepPlace(kept); !failure.isEmpty())
        ui->barStatus->SayForAWhile(failure);
}

void TfrmREzazavMain::FormCreate()
{
    ui->spnGridSize->setValue(settings.Read().boardSize);
    SetStatusText(2, u' ' + tr("Version %1").arg(QStringLiteral(TARNWICK_VERSION)) + QStringLiteral("     "));
    run->PaintNow();
}

void TfrmREzazavMain::FormClose()
{
    KeepWindowPlace();
    run->Close();
}

void TfrmREzazavMain::SetStatusText(int panelIndex, const QString& text)
{
    ui->barStatus->SetPanelText(panelIndex, text);
}

bool TfrmREzazavMain::eventFilter(QObject* watched, QEvent* event)
{
    // A tab's key takes the focus to its page also when the tab is shown already, which the tab
    // bar would leave as it is.
    if (watched == ui->tabInfo->tabBar() && event->type() == QEvent::Shortcut &&
        InfoTabKey(static_cast<QShortcutEvent*>(event)->key()))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TfrmREzazavMain::showEvent(QShowEvent* event)
{
    if (!shownBefore && !event->spontaneous()) {
        shownBefore = true;
        // The first board, built before the user first sees the window, which is then centred
        // unless it has its place from the last time.
        run->BuildBoard();
        fit->FollowScreen();
        // A kept size too small to show the controls (the window can be made so by hand, or the
        // settings damaged) grows to what they and a board of the smallest squares need.
        if (placeRestored)
            fit->GrowToTheControls();
        if (const QScreen* display = screen(); display && !placeRestored) {
            QRect frame = frameGeometry();
            frame.moveCenter(display->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

void TfrmREzazavMain::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TfrmREzazavMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A fitted window that leaves maximised or full screen is fitted to its board again, once
    // the window manager has given it its size back.
    if (run->Options().sizeWindowToBoard &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) &&
        static_cast<QWindowStateChangeEvent*>(event)->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        QTimer::singleShot(0, fit, Guarded(fit, &TWindowFit::FitWindowToBoard));
    if (isMinimized())
        tray->WindowMinimised();
}
