#include "REzazavMain.h"

#include "Accessibility.h"
#include "ErrorReport.h"
#include "GameBoard.h"
#include "LogView.h"
#include "RunTexts.h"
#include "SearchMapView.h"
#include "Splitter.h"
#include "StatusBar.h"
#include "TilePictures.h"
#include "VisualBoard.h"
#include "ui_REzazavMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <functional>

TfrmREzazavMain* frmREzazavMain = nullptr;
std::int32_t stopRequested = 0;

QString StateText(PlayState state)
{
    switch (state) {
    case PlayState::Paused:
        return TfrmREzazavMain::tr("Paused...");
    case PlayState::Playing:
        return TfrmREzazavMain::tr("Playing...");
    case PlayState::Stopped:
        break;
    }
    return TfrmREzazavMain::tr("Ready.");
}

namespace {

constexpr int leftPaneWidth = 226;

// The settings' keys.
const char* const sizeKey = "board/size";
const char* const piecesKey = "board/pieces";
const char* const delayKey = "speed/delay";  // in ms: one of speedDelays
const char* const placeKey = "window/geometry";
const char* const optionsWidthKey = "window/optionsWidth";
struct OptionKey {
    const char* key;
    bool TfrmREzazavMain::Options::*option;
};
const OptionKey optionKeys[] = {
    {"options/showTextMessages", &TfrmREzazavMain::Options::showTextMessages},
    {"options/pauseAfterSolution", &TfrmREzazavMain::Options::pauseAfterSolution},
    {"options/animatePlacements", &TfrmREzazavMain::Options::animatePlacements},
    {"options/sizeWindowToBoard", &TfrmREzazavMain::Options::sizeWindowToBoard},
    {"options/singleStep", &TfrmREzazavMain::Options::singleStep},
    {"options/showSearchMap", &TfrmREzazavMain::Options::showSearchMap},
};
// The options pane's widths that are kept; beyond them, the pane starts as at first.
constexpr int narrowestOptions = 150;
constexpr int widestOptions = 1200;

// Where a board of 40-pixel squares would not fit on the screen, the fitted window's squares
// shrink, down to this size.
constexpr int smallestFittedSquare = 16;

QFont WindowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont LogFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(11);
    return font;
}

// A glyph holds the enabled image on its left half and the disabled one on its right; olive
// pixels are transparent.
QIcon GlyphIcon(const QString& path)
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage glyph = LoadPicture(path, ratio).toImage();
        const int side = glyph.height();
        const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled};
        for (int half = 0; half < 2; ++half) {
            QPixmap image = QPixmap::fromImage(glyph.copy(half * side, 0, side, side));
            image.setMask(QBitmap::fromImage(
                    image.toImage().createMaskFromColor(QColor(128, 128, 0).rgb(), Qt::MaskInColor)));
            image.setDevicePixelRatio(glyph.devicePixelRatio());
            icon.addPixmap(image, modes[half]);
        }
    }
    return icon;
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
    setFont(WindowFont());
    ui->mmoInfo->setFont(LogFont());
    SetStatusText(0, u' ' + StateText(PlayState::Stopped));
    SetStatusText(1, u' ' + SolutionsFoundText(0));
    SetUpRunButtons();
    SetUpTrayIcon();
    tilePictures = std::make_unique<TTilePictures>(devicePixelRatio());
    SetUpMapLegend();
    SetUpSolutionCount();
    LayOutBeforeFirstShow();
    ui->pnlBoard->installEventFilter(this);
    ui->tabInfo->tabBar()->installEventFilter(this);
    runControl = new TRunControl(*this, {ui->mmoInfo, ui->barStatus, ui->barDelay, ui->spnGridSize, ui->pnlSearchMap,
                                         ui->lstSolutions});
    ConnectHandlers();

    RestoreSettings();
    SyncOptionBoxes();
    FormCreate();
    // Only what the user changes from now on is kept.
    for (QCheckBox* box : {ui->chkShowTextMessages, ui->chkPauseAfterSolution, ui->chkAnimatePlacements,
                           ui->chkSizeWindowToBoard, ui->chkSingleStep, ui->chkShowSearchMap})
        connect(box, &QCheckBox::toggled, this, &TfrmREzazavMain::KeepSettings);
    connect(ui->radQueens, &QRadioButton::toggled, this, &TfrmREzazavMain::KeepSettings);
    connect(ui->spnGridSize, &QSpinBox::valueChanged, this, &TfrmREzazavMain::KeepSettings);
    connect(ui->barDelay, &QSlider::valueChanged, this, &TfrmREzazavMain::KeepSettings);
}

TfrmREzazavMain::~TfrmREzazavMain()
{
    // The focus moves while the widgets are destroyed, after this part of the window is gone.
    disconnect(focusConnection);
    if (frmREzazavMain == this)
        frmREzazavMain = nullptr;
}

void TfrmREzazavMain::SetUpRunButtons()
{
    // The keys of stepping debuggers, anywhere in the window; each acts as a click on its button
    // does, and its button's tooltip names it.
    const struct {
        QToolButton* button;
        const char* glyph;
        QKeySequence key;
    } runButtons[] = {
        {ui->btnStop, ":/glyphs/stop.png", QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {ui->btnPause, ":/glyphs/pause.png", QKeySequence(Qt::Key_F6)},
        {ui->btnPlay, ":/glyphs/play.png", QKeySequence(Qt::Key_F5)},
        {ui->btnStepBack, ":/glyphs/step-back.png", QKeySequence(Qt::Key_F7)},
        {ui->btnStepForward, ":/glyphs/step-forward.png", QKeySequence(Qt::Key_F8)},
    };
    for (const auto& [button, glyph, key] : runButtons) {
        button->setIcon(GlyphIcon(QLatin1String(glyph)));
        button->setToolTip(QStringLiteral("%1 (%2)").arg(button->toolTip(), key.toString(QKeySequence::NativeText)));
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    }
    // A button of an exclusive group that takes the focus leaves the others no Tab stops: each
    // run button stays one, so that Tab reaches all three.
    const auto everyButtonATabStop = [this] {
        for (QAbstractButton* button : ui->grpRun->buttons())
            button->setFocusPolicy(Qt::StrongFocus);
    };
    everyButtonATabStop();
    focusConnection = connect(qApp, &QApplication::focusChanged, this, everyButtonATabStop);
}

void TfrmREzazavMain::SetUpMapLegend()
{
    // Swatches and words, seen without pointing at the map, on as many lines as the board's width
    // needs; read as words.
    mapLegend = new QLabel(ui->pnlBoard);
    mapLegend->setObjectName(QStringLiteral("lblMapLegend"));
    mapLegend->setTextFormat(Qt::RichText);
    mapLegend->setText(TSearchMapView::LegendHtml());
    mapLegend->setAccessibleName(TSearchMapView::LegendText());
    mapLegend->setWordWrap(true);
    mapLegend->setContentsMargins(4, 1, 4, 1);
    mapLegend->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    mapLegend->hide();
    ui->layoutBoard->addWidget(mapLegend);
}

void TfrmREzazavMain::SetUpTrayIcon()
{
    // The layout gives the 32-pixel drawing; the larger ones keep the icon sharp where it is
    // shown bigger or on dense screens.
    QIcon icon = windowIcon();
    for (int size : {64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tarnwick-%1.png").arg(size));
    setWindowIcon(icon);

    TrayIcon = new QSystemTrayIcon(icon, this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    connect(TrayIcon, &QSystemTrayIcon::activated, this, Guarded(this, &TfrmREzazavMain::TrayIconActivated));
    if (QSystemTrayIcon::isSystemTrayAvailable())
        TrayIcon->show();
}

void TfrmREzazavMain::GiveBoardPictures(int size)
{
    tilePictures->SetSize(size);
    visualBoard->SetDarkSquare((*tilePictures)[TTilePictures::DarkSquare]);
    visualBoard->SetLightSquare((*tilePictures)[TTilePictures::LightSquare]);
    AssignPiecePictures();
}

void TfrmREzazavMain::SetUpSolutionCount()
{
    // Beside the tabs, seen whichever is shown; the status bar counts them all.
    distinctCount = new QLabel(ui->tabInfo);
    distinctCount->setObjectName(QStringLiteral("lblDistinct"));
    distinctCount->setContentsMargins(4, 0, 4, 0);
    ui->tabInfo->setCornerWidget(distinctCount);
    ui->tabInfo->tabBar()->setObjectName(QStringLiteral("barInfoTabs"));
    ShowSolutionCounts(0, 0, 0);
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
    // Two lines under the tabs, with every option whole: as high as a board of 8.
    const int twoLines = ui->mmoInfo->HeightForLines(2);
    ui->mmoInfo->setMinimumHeight(twoLines);
    ui->lstSolutions->setMinimumHeight(twoLines);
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
    const int tabsAndCount = ui->tabInfo->tabBar()->sizeHint().width() +
                             distinctCount->fontMetrics().horizontalAdvance(DistinctCountText(999'999)) +
                             distinctCount->contentsMargins().left() + distinctCount->contentsMargins().right();
    if (tabsAndCount > leftPaneWidth)
        ui->tabInfo->setMinimumWidth(tabsAndCount);
    layout()->activate();
    const int optionsWidth = std::max(settings.Int(optionsWidthKey, narrowestOptions, widestOptions, leftPaneWidth),
                                      ui->paneLeft->minimumSizeHint().width());
    ui->splitMain->setSizes({optionsWidth, std::max(0, ui->splitMain->width() - optionsWidth - ui->splitMain->handleWidth())});
    ui->paneLeft->layout()->activate();
}

void TfrmREzazavMain::ConnectHandlers()
{
    connect(ui->chkShowTextMessages, &QCheckBox::toggled, this, Guarded(this, &TfrmREzazavMain::chkShowTextMessagesClick));
    connect(ui->chkPauseAfterSolution, &QCheckBox::toggled, this, Guarded(this, &TfrmREzazavMain::chkPauseAfterSolutionClick));
    connect(ui->chkAnimatePlacements, &QCheckBox::toggled, this, Guarded(this, &TfrmREzazavMain::chkAnimatePlacementsClick));
    connect(ui->chkSizeWindowToBoard, &QCheckBox::toggled, this, Guarded(this, &TfrmREzazavMain::chkSizeWindowToBoardClick));
    connect(ui->chkSingleStep, &QCheckBox::toggled, this, Guarded(this, &TfrmREzazavMain::chkSingleStepClick));
    connect(ui->chkShowSearchMap, &QCheckBox::toggled, this, Guarded(this, &TfrmREzazavMain::chkShowSearchMapClick));
    connect(ui->pnlSearchMap, &TSearchMapView::NodeChosen, this, Guarded(this, &TfrmREzazavMain::ShowMapNode));
    connect(ui->radQueens, &QRadioButton::toggled, this, Guarded(this, &TfrmREzazavMain::radQueensToggled));
    connect(ui->radRooks, &QRadioButton::toggled, this, Guarded(this, &TfrmREzazavMain::radRooksToggled));
    connect(ui->btnStop, &QToolButton::clicked, this, Guarded(this, &TfrmREzazavMain::btnStopClick));
    connect(ui->btnPause, &QToolButton::clicked, this, Guarded(this, &TfrmREzazavMain::btnPauseClick));
    connect(ui->btnPlay, &QToolButton::clicked, this, Guarded(this, &TfrmREzazavMain::btnPlayClick));
    connect(ui->btnStepBack, &QToolButton::clicked, this, Guarded(this, &TfrmREzazavMain::btnStepBackClick));
    connect(ui->btnStepForward, &QToolButton::clicked, this, Guarded(this, &TfrmREzazavMain::btnStepForwardClick));
    connect(ui->spnGridSize, &QSpinBox::valueChanged, this, Guarded(this, &TfrmREzazavMain::SizeBoxChanged));
    connect(ui->spnGridSize, &TGridSizeBox::SizeRefused, this, Guarded(this, &TfrmREzazavMain::SizeRefused));
    connect(ui->mmoInfo, &TLogView::CursorMoved, this, Guarded(this, &TfrmREzazavMain::LogCursorMoved));
    connect(ui->mmoInfo, &TLogView::Saved, this, Guarded(this, &TfrmREzazavMain::LogSaved));
    connect(ui->lstSolutions, &QListView::activated, this, Guarded(this, &TfrmREzazavMain::SolutionChosen));
    connect(ui->tabInfo, &QTabWidget::currentChanged, this, &TfrmREzazavMain::InfoTabChosen);
    connect(ui->splitMain, &TSplitter::DragEnded, this, Guarded(this, &TfrmREzazavMain::SplitterDragEnded));
    connect(ui->barDelay, &QSlider::valueChanged, this, &TfrmREzazavMain::DescribeDelay);
    DescribeDelay();
}

// A screen reader reads the slider's position as a number; its description says what it means.
void TfrmREzazavMain::DescribeDelay()
{
    const QString delay = DelayText(speedDelays[std::size_t(ui->barDelay->value())]);
    ui->lblDelay->setText(delay);
    ui->barDelay->setAccessibleDescription(tr("Delay between steps: %1").arg(delay));
    // A screen reader says the slider's value as a bare number: the delay is told in words.
    if (ui->barDelay->hasFocus())
        ui->barStatus->Announce(delay);
}

void TfrmREzazavMain::btnPlayClick()
{
    runControl->StartOrResume();
}

void TfrmREzazavMain::btnStepBackClick()
{
    runControl->StepBack();
}

void TfrmREzazavMain::btnStepForwardClick()
{
    runControl->StepForward();
}

void TfrmREzazavMain::ShowStepButtons()
{
    ui->btnStepBack->setEnabled(runControl->CanStepBack());
    ui->btnStepForward->setEnabled(runControl->CanStepForward());
}

void TfrmREzazavMain::btnPauseClick()
{
    runControl->PauseRun();
    // A click that held nothing, or a hold that has ended: the button of the state it left.
    ShowStateOnRunButtons();
}

void TfrmREzazavMain::btnStopClick()
{
    const bool running = playState != PlayState::Stopped;
    StopRun();
    if (running)
        runControl->AnnounceStop();
}

void TfrmREzazavMain::LogCursorMoved(std::size_t line)
{
    runControl->LogCursorMoved(line);
}

void TfrmREzazavMain::LogSaved(std::size_t lines, const QString& path)
{
    SayForAWhile(SavedLogText(lines, QFileInfo(path).fileName()));
}

void TfrmREzazavMain::SayForAWhile(const QString& text)
{
    // Unless something else is said there meanwhile.
    ui->barStatus->ShowNotice(text);
    ui->barStatus->Announce(text);
    QTimer::singleShot(noticeTime, this, [this, text] {
        if (ui->barStatus->Notice() == text)
            ui->barStatus->ShowNotice({});
    });
}

void TfrmREzazavMain::ShowSolutionCounts(std::int64_t solutions, std::int64_t distinct, std::size_t kept)
{
    distinctCount->setText(DistinctCountText(distinct));
    const QString counts = SolutionListText(solutions, distinct, kept);
    distinctCount->setToolTip(counts);
    ui->lstSolutions->setAccessibleDescription(counts);
    const bool allKept = std::uint64_t(solutions) <= kept;
    ui->lblSolutionsKept->setVisible(!allKept);
    if (!allKept)
        ui->lblSolutionsKept->setText(KeptSolutionsText(kept));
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
    if (playState == PlayState::Playing)
        SayForAWhile(PauseToShowSolutionText());
    else
        runControl->ShowSolution(std::size_t(index.row()));
}

void TfrmREzazavMain::ShowMapNode(const SearchTree::Path& node)
{
    runControl->ShowMapNode(node);
}

void TfrmREzazavMain::RestoreSettings()
{
    const Options defaults;
    for (const auto& [key, option] : optionKeys)
        options.*option = settings.Bool(key, defaults.*option);
    const bool queens = settings.Choice(piecesKey, {"queens", "rooks"}, QStringLiteral("queens")) == u"queens";
    (queens ? ui->radQueens : ui->radRooks)->setChecked(true);
    const int delay = settings.Int(delayKey, 0, speedDelays.front(), -1);
    const auto position = std::find(speedDelays.begin(), speedDelays.end(), delay);
    if (position != speedDelays.end())
        ui->barDelay->setValue(int(position - speedDelays.begin()));
    // Maximised included; a place on a screen that is gone is moved onto the one there is.
    placeRestored = restoreGeometry(settings.Bytes(placeKey));
}

void TfrmREzazavMain::KeepSettings()
{
    settings.Keep(sizeKey, ui->spnGridSize->value());
    settings.Keep(piecesKey, queensMode ? QStringLiteral("queens") : QStringLiteral("rooks"));
    for (const auto& [key, option] : optionKeys)
        settings.Keep(key, options.*option);
    settings.Keep(delayKey, speedDelays[std::size_t(ui->barDelay->value())]);
}

void TfrmREzazavMain::KeepWindowPlace()
{
    settings.Keep(placeKey, saveGeometry());
    if (const int width = ui->splitMain->sizes().value(0); width >= narrowestOptions && width <= widestOptions)
        settings.Keep(optionsWidthKey, width);
}

void TfrmREzazavMain::FormCreate()
{
    ui->spnGridSize->setValue(settings.Int(sizeKey, ui->spnGridSize->minimum(), ui->spnGridSize->maximum(), 8));
    SetTrayHint(windowTitle());
    SetStatusText(2, u' ' + tr("Version %1").arg(QStringLiteral(TARNWICK_VERSION)) + QStringLiteral("     "));
    PaintNow();
}

void TfrmREzazavMain::FormClose()
{
    KeepWindowPlace();
    stopRequested = 1;
    closing = true;
    runControl->ReleaseHold();
}

void TfrmREzazavMain::SetStatusText(int panelIndex, const QString& text)
{
    ui->barStatus->SetPanelText(panelIndex, text);
}

void TfrmREzazavMain::SetPlayState(PlayState state)
{
    playState = state;
    if (state != PlayState::Paused && runControl)
        runControl->ReleaseHold();
    SetStatusText(0, u' ' + StateText(state));
    ShowStateOnRunButtons();
    if (runControl)
        ShowStepButtons();
    ui->pnlSearchMap->SetBrowsable(state != PlayState::Playing);
}

void TfrmREzazavMain::ShowStateOnRunButtons()
{
    QToolButton* const buttons[] = {ui->btnStop, ui->btnPause, ui->btnPlay};  // by PlayState
    const bool nonePressed = !ui->btnStop->isChecked() && !ui->btnPause->isChecked() && !ui->btnPlay->isChecked();
    if (playState == PlayState::Stopped && nonePressed)
        return;
    buttons[int(playState)]->setChecked(true);
}

void TfrmREzazavMain::StopRun()
{
    runControl->CancelRestart();
    stopRequested = 1;
    SetPlayState(PlayState::Stopped);
}

void TfrmREzazavMain::SyncOptionBoxes()
{
    ui->chkShowTextMessages->setChecked(options.showTextMessages);
    ui->chkPauseAfterSolution->setChecked(options.pauseAfterSolution);
    ui->chkAnimatePlacements->setChecked(options.animatePlacements);
    ui->chkSizeWindowToBoard->setChecked(options.sizeWindowToBoard);
    ui->chkSingleStep->setChecked(options.singleStep);
    ui->chkShowSearchMap->setChecked(options.showSearchMap);
}

void TfrmREzazavMain::chkShowTextMessagesClick()
{
    options.showTextMessages = ui->chkShowTextMessages->isChecked();
    // The log misses the steps while it is off; the next line logged cannot be replayed from
    // the last one before.
    if (options.showTextMessages)
        runControl->TextMessagesTurnedOn();
}

// A fitted window fits the board again once the bar between the panes has been dragged, unless
// the drag has put one of the panes out of sight.
void TfrmREzazavMain::SplitterDragEnded()
{
    KeepWindowPlace();
    const QList<int> panes = ui->splitMain->sizes();
    if (options.sizeWindowToBoard && panes.value(0) > 0 && panes.value(1) > 0)
        FitWindowToBoard();
}

void TfrmREzazavMain::chkPauseAfterSolutionClick()
{
    options.pauseAfterSolution = ui->chkPauseAfterSolution->isChecked();
}

void TfrmREzazavMain::chkAnimatePlacementsClick()
{
    options.animatePlacements = ui->chkAnimatePlacements->isChecked();
}

void TfrmREzazavMain::chkSizeWindowToBoardClick()
{
    options.sizeWindowToBoard = ui->chkSizeWindowToBoard->isChecked();
    if (options.sizeWindowToBoard)
        FitWindowToBoard();
    else
        FillPaneWithBoard();
}

void TfrmREzazavMain::chkSingleStepClick()
{
    options.singleStep = ui->chkSingleStep->isChecked();
}

// A run is mapped when it starts with the map shown, or when it is turned on later, as long as
// the run is short enough to be run again for it.
void TfrmREzazavMain::chkShowSearchMapClick()
{
    options.showSearchMap = ui->chkShowSearchMap->isChecked();
    if (options.showSearchMap)
        runControl->MapShown();
    ui->pnlSearchMap->setFixedHeight(SearchMapHeight(ui->spnGridSize->value()));
    ui->pnlSearchMap->setVisible(options.showSearchMap);
    mapLegend->setVisible(options.showSearchMap);
    if (options.sizeWindowToBoard)
        FitWindowToBoard();
    else
        FillPaneWithBoard();
}

int TfrmREzazavMain::MapRoom(int n, int width) const
{
    return options.showSearchMap ? SearchMapHeight(n) + mapLegend->heightForWidth(width) : 0;
}

int TfrmREzazavMain::SearchMapHeight(int n) const
{
    if (!options.showSearchMap)
        return 0;
    constexpr int frame = 2;
    int height = std::clamp(n * 8, 48, 120) + frame;
    if (const QScreen* display = screen())
        height = std::min(height, display->availableGeometry().height() / 4);
    return height;
}

// The box also reports its value when it has not changed (Enter in its edit): only a new size
// stops the run and builds a new board.
void TfrmREzazavMain::SizeBoxChanged()
{
    if (!visualBoard || visualBoard->RowCount() != ui->spnGridSize->value()) {
        BuildBoardView();
        ui->barStatus->Announce(BoardSizeText(ui->spnGridSize->value()));
    }
}

void TfrmREzazavMain::SizeRefused()
{
    // Where the user looks, and to a screen reader.
    const QString range = BoardSizeRangeText(ui->spnGridSize->minimum(), ui->spnGridSize->maximum());
    QToolTip::showText(ui->spnGridSize->mapToGlobal(QPoint(0, ui->spnGridSize->height())), range, ui->spnGridSize);
    ui->barStatus->Announce(range);
}

void TfrmREzazavMain::BuildBoardView()
{
    StopRun();
    boardRunKind.reset();
    endCaption.clear();
    ShowRemark();
    const int n = ui->spnGridSize->value();
    const int tileSize = BoardFillsPane() ? PaneTileSize(n) : FittedTileSize(n);
    // The old view goes first, so that if building the new one fails there is no view rather
    // than a destroyed one.
    delete std::exchange(visualBoard, nullptr);
    visualBoard = new TVisualBoard(ui->pnlBoard, n, n, tileSize);
    visualBoard->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->layoutBoard->insertWidget(0, visualBoard);  // above the search map
    ui->pnlSearchMap->SetMap(nullptr);  // the next run's map is of this size
    ui->pnlSearchMap->setFixedHeight(SearchMapHeight(n));
    // After the options, before the log's and the solutions' tabs, in the order of Tab.
    setTabOrder(ui->chkShowSearchMap, visualBoard);
    setTabOrder(visualBoard, ui->pnlSearchMap);
    visualBoard->show();
    ui->pnlBoard->layout()->activate();  // fill the panel now, not at the next layout pass
    GiveBoardPictures(tileSize);
    if (options.sizeWindowToBoard)
        FitWindowToBoard();
    visualBoard->ArrangeTiles();
    ShowStepButtons();
}

void TfrmREzazavMain::AssignPiecePictures()
{
    if (!visualBoard)
        return;
    visualBoard->SetPieceName(queensMode ? tr("queen") : tr("rook"));
    visualBoard->SetPieceOnDark(tilePictures->PieceOnDark(queensMode));
    visualBoard->SetPieceOnLight(tilePictures->PieceOnLight(queensMode));
}

void TfrmREzazavMain::radQueensClick()
{
    SetPieceKind(true);
}

void TfrmREzazavMain::radRooksClick()
{
    SetPieceKind(false);
}

// The kind counts for the next search. The pieces of a search on the board keep their own kind's
// pictures, to its end and in looking back, so that no collision seems to break the rules of the
// other kind; a remark says which kind comes next.
void TfrmREzazavMain::SetPieceKind(bool queens)
{
    queensMode = queens;
    if (boardRunKind) {
        ShowRemark();
        if (*boardRunKind != queens)
            ui->barStatus->Announce(NextPieceKindText(queens));
        return;
    }
    AssignPiecePictures();
    if (visualBoard) {
        visualBoard->Retile(visualBoard->TileSize());
        visualBoard->Flush();
    }
}

void TfrmREzazavMain::ShowEndCaption(const QString& text)
{
    endCaption = text;
    ShowRemark();
}

void TfrmREzazavMain::ShowRemark()
{
    const QString next = boardRunKind && *boardRunKind != queensMode
                                 ? NextPieceKindText(queensMode, !endCaption.isEmpty())
                                 : QString();
    ui->barStatus->ShowRemark(JoinedRemarks(endCaption, next));
}

// A radio button's click counts only when the button becomes the selected one.
void TfrmREzazavMain::radQueensToggled(bool selected)
{
    if (selected)
        radQueensClick();
}

void TfrmREzazavMain::radRooksToggled(bool selected)
{
    if (selected)
        radRooksClick();
}

bool TfrmREzazavMain::SizedByTheDesktop() const
{
    return isMaximized() || isFullScreen();
}

bool TfrmREzazavMain::BoardFillsPane() const
{
    return !options.sizeWindowToBoard || SizedByTheDesktop();
}

int TfrmREzazavMain::PaneTileSize(int n) const
{
    const QRect room = ui->pnlBoard->contentsRect();
    const int square = std::min(room.width(), room.height() - MapRoom(n, room.width())) / std::max(1, n);
    return std::max(square, smallestFittedSquare);
}

void TfrmREzazavMain::FillPaneWithBoard()
{
    if (visualBoard && BoardFillsPane())
        RetileBoard(PaneTileSize(visualBoard->RowCount()));
}

void TfrmREzazavMain::RetileBoard(int square)
{
    if (visualBoard->TileSize() == square)
        return;
    GiveBoardPictures(square);
    visualBoard->Retile(square);
}

bool TfrmREzazavMain::eventFilter(QObject* watched, QEvent* event)
{
    // The board's pane changes size with the window, by hand or maximised, and with the bar
    // between the panes; the legend takes the lines its width needs.
    if (watched == ui->pnlBoard && event->type() == QEvent::Resize) {
        mapLegend->setFixedHeight(mapLegend->heightForWidth(ui->pnlBoard->contentsRect().width()));
        FillPaneWithBoard();
    }
    // A tab's key takes the focus to its page also when the tab is shown already, which the tab
    // bar would leave as it is.
    if (watched == ui->tabInfo->tabBar() && event->type() == QEvent::Shortcut &&
        InfoTabKey(static_cast<QShortcutEvent*>(event)->key()))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TfrmREzazavMain::FitWindowToBoard()
{
    const int n = ui->spnGridSize->value();
    ui->pnlSearchMap->setFixedHeight(SearchMapHeight(n));
    if (SizedByTheDesktop()) {
        // The window keeps the size it has; the board takes what room there is.
        FillPaneWithBoard();
        return;
    }
    const int square = FittedTileSize(n);
    // The screen has changed under a board: the same board, with squares of the new size.
    if (visualBoard && visualBoard->RowCount() == n)
        RetileBoard(square);
    ResizeOnScreen(BoardClientSize(n, square));
}

QSize TfrmREzazavMain::BoardClientSize(int n, int square) const
{
    const QSize around = AroundTheBoard();
    // No narrower than the status bar needs to show the search's progress.
    const int width = std::max(n * square + around.width(), TPanelStatusBar::WidthForProgress());
    return {width, std::max(n * square + MapRoom(n, width - around.width()), LeftPaneHeight()) + around.height()};
}

// The client area besides the board: the message pane and the bar beside it, the status bar below.
QSize TfrmREzazavMain::AroundTheBoard() const
{
    return {ui->mmoInfo->width() + ui->splitMain->handleWidth() + 3, ui->barStatus->height() + 2};
}

// Every option whole, and the log or the solutions with room for two lines under their tabs: a
// small board's window is no lower.
int TfrmREzazavMain::LeftPaneHeight() const
{
    return ui->paneLeft->layout()->minimumSize().height();
}

int TfrmREzazavMain::FittedTileSize(int n) const
{
    const int natural = tilePictures->NaturalSize();
    const QScreen* display = screen();
    if (!display)
        return natural;
    const QMargins frame = FrameMargins();
    const QSize room = display->availableGeometry().size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize fixed = AroundTheBoard();
    // The legend's lines as at full squares: a board that needs smaller ones is wide anyway.
    const int map = MapRoom(n, std::max(n * natural, TPanelStatusBar::WidthForProgress() - fixed.width()));
    const int square = std::min(room.width() - fixed.width(), room.height() - fixed.height() - map) / std::max(1, n);
    return std::clamp(square, smallestFittedSquare, natural);
}

// The frame is known once the window manager has framed the window; before the window is first
// shown it counts as none, and the window then starts at a size that fits anyway. Asked of the
// platform window, which follows the window manager's changes, not of the frame the widget
// remembers from its last move.
QMargins TfrmREzazavMain::FrameMargins() const
{
    const QWindow* handle = windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Gives the client area `size`, moving the window when it must so that all of it with its frame
// lies in the screen's free area. Size and place go to the window manager in one request: a
// resize and a move sent one after the other may be placed against each other.
void TfrmREzazavMain::ResizeOnScreen(QSize size)
{
    const QScreen* display = screen();
    if (!display || !isVisible() || SizedByTheDesktop()) {
        resize(size);
        return;
    }
    const QMargins margins = FrameMargins();
    const QRect area = display->availableGeometry();
    QRect frame = QRect(geometry().topLeft(), size).marginsAdded(margins);
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    setGeometry(frame.marginsRemoved(margins));
}

// A fitted window follows its screen: to another one, or as the screen's free area changes.
void TfrmREzazavMain::FollowScreen()
{
    disconnect(screenConnection);
    if (QScreen* display = screen())
        screenConnection = connect(display, &QScreen::availableGeometryChanged, this,
                                   Guarded(this, &TfrmREzazavMain::ScreenChanged));
}

void TfrmREzazavMain::ScreenChanged()
{
    FollowScreen();
    if (options.sizeWindowToBoard)
        FitWindowToBoard();
}

void TfrmREzazavMain::showEvent(QShowEvent* event)
{
    if (!shownBefore && !event->spontaneous()) {
        shownBefore = true;
        // The first board, built before the user first sees the window, which is then centred
        // unless it has its place from the last time.
        BuildBoardView();
        connect(windowHandle(), &QWindow::screenChanged, this, Guarded(this, &TfrmREzazavMain::ScreenChanged));
        FollowScreen();
        // A kept size too small to show the controls (the window can be made so by hand, or the
        // settings damaged) grows to what they and a board of the smallest squares need.
        if (placeRestored && !SizedByTheDesktop())
            ResizeOnScreen(size().expandedTo(BoardClientSize(ui->spnGridSize->value(), smallestFittedSquare)));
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
    // A fitted window that leaves maximised or full screen is fitted to its board again, once
    // the window manager has given it its size back.
    if (event->type() == QEvent::WindowStateChange && options.sizeWindowToBoard &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) &&
        static_cast<QWindowStateChangeEvent*>(event)->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        QTimer::singleShot(0, this, Guarded(this, &TfrmREzazavMain::FitWindowToBoard));
    if (event->type() == QEvent::WindowStateChange && isMinimized() && QSystemTrayIcon::isSystemTrayAvailable()) {
        // Hidden from the next pass of the event loop: hiding inside the state change would
        // leave the platform window half minimised.
        QTimer::singleShot(0, this, &TfrmREzazavMain::HideToTray);
    }
}

void TfrmREzazavMain::HideToTray()
{
    if (!isMinimized() || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    TrayIcon->show();
    hide();
}

void TfrmREzazavMain::TrayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        RestoreFromTray();
}

void TfrmREzazavMain::RestoreFromTray()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TfrmREzazavMain::PaintNow()
{
    runControl->ShowProgress();
    runControl->ShowCount();
    if (visualBoard)
        visualBoard->Flush();
    ui->pnlSearchMap->Flush();
    ui->mmoInfo->Flush();
    ui->barStatus->Flush();
    ShowTrayHint();
}

void TfrmREzazavMain::SetTrayHint(const QString& text)
{
    // Handing the icon a new hint costs about as much as painting; a fast run changes it
    // thousands of times a second, so the icon takes it at the next screen frame.
    trayHint = text;
    trayHintFrame.Request();
}

void TfrmREzazavMain::ShowTrayHint()
{
    trayHintFrame.Cancel();
    if (TrayIcon->toolTip() != trayHint)
        TrayIcon->setToolTip(trayHint);
}
