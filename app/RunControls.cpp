#include "RunControls.h"

#include "CountText.h"
#include "ErrorReport.h"
#include "GridSizeBox.h"
#include "RunTexts.h"
#include "SearchRun.h"
#include "StatusBar.h"
#include "TilePictures.h"
#include "ui_REzazavMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QImage>
#include <QShortcut>
#include <QToolTip>

namespace {

// A glyph holds the enabled image on its left half and the disabled one on its right; olive
// pixels are transparent. An icon is drawn no larger than its largest picture: the finer one
// stands at the sizes of larger text too, up to four times the first.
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
            if (ratio == 1.0)
                continue;
            for (const int larger : {side, side * 3 / 2, side * 2}) {
                QPixmap enlarged = image.scaled(larger, larger, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                enlarged.setDevicePixelRatio(1);
                icon.addPixmap(enlarged, modes[half]);
            }
        }
    }
    return icon;
}

// Why a step button does nothing now, as its tooltip and description say it; empty where it acts.
QString StepLimitText(TSearchRun::StepLimit limit)
{
    switch (limit) {
    case TSearchRun::StepLimit::NoRun:
        return TRunControls::tr("Play a run to step through it");
    case TSearchRun::StepLimit::Playing:
        return TRunControls::tr("Pause the run to step through it");
    case TSearchRun::StepLimit::First:
        return TRunControls::tr("This is the first step of the run");
    case TSearchRun::StepLimit::Last:
        return TRunControls::tr("This is the last step of the run");
    case TSearchRun::StepLimit::None:
        break;
    }
    return {};
}

void ShowStepButton(QToolButton& button, const QString& tip, TSearchRun::StepLimit limit)
{
    button.setEnabled(limit == TSearchRun::StepLimit::None);
    const QString why = StepLimitText(limit);
    const QString shown = why.isEmpty() ? tip : tip + u'\n' + why;
    if (button.toolTip() != shown) {
        button.setToolTip(shown);
        button.setAccessibleDescription(why);
    }
}

}  // namespace

TRunControls::TRunControls(QWidget& window, Ui::TfrmREzazavMain& ui, TSearchRun& run)
    : QObject(&window), window(window), ui(ui), run(run)
{
    setObjectName(QStringLiteral("runControls"));
    SetUpRunButtons();
    stepBackTip = ui.btnStepBack->toolTip();
    stepForwardTip = ui.btnStepForward->toolTip();
    // The slider starts at its right end: no delay.
    ui.barDelay->setRange(0, int(speedDelays.size()) - 1);
    ui.barDelay->setValue(ui.barDelay->maximum());
    DescribeDelay();

    connect(ui.btnStop, &QToolButton::clicked, this, Guarded(this, &TRunControls::btnStopClick));
    connect(ui.btnPause, &QToolButton::clicked, this, Guarded(this, &TRunControls::btnPauseClick));
    connect(ui.btnPlay, &QToolButton::clicked, this, Guarded(this, &TRunControls::btnPlayClick));
    connect(ui.btnStepBack, &QToolButton::clicked, this, Guarded(this, &TRunControls::btnStepBackClick));
    connect(ui.btnStepForward, &QToolButton::clicked, this, Guarded(this, &TRunControls::btnStepForwardClick));
    for (const OptionEntry& option : optionTable) {
        if (auto* box = window.findChild<QAbstractButton*>(QLatin1String(option.control))) {
            connect(box, &QAbstractButton::toggled, this,
                    Guarded([this, &option, box] { OptionBoxClicked(option, box->isChecked()); }));
        } else {
            auto* action = window.findChild<QAction*>(QLatin1String(option.control));
            connect(action, &QAction::toggled, this,
                    Guarded([this, &option, action] { OptionBoxClicked(option, action->isChecked()); }));
        }
    }
    // A radio button's click counts only when the button becomes the selected one.
    connect(ui.radQueens, &QRadioButton::toggled, this, Guarded([this] {
                if (this->ui.radQueens->isChecked())
                    radQueensClick();
            }));
    connect(ui.radRooks, &QRadioButton::toggled, this, Guarded([this] {
                if (this->ui.radRooks->isChecked())
                    radRooksClick();
            }));
    connect(ui.spnGridSize, &QSpinBox::valueChanged, this, Guarded(this, &TRunControls::edtGridSizeChange));
    connect(ui.spnGridSize, &TGridSizeBox::SizeRefused, this, Guarded(this, &TRunControls::SizeRefused));
    connect(ui.barDelay, &QSlider::valueChanged, this, &TRunControls::DescribeDelay);

    connect(&run, &TSearchRun::stateChanged, this, &TRunControls::ShowStateOnRunButtons);
    connect(&run, &TSearchRun::stateChanged, this, &TRunControls::ShowStepButtons);
    connect(&run, &TSearchRun::shownChanged, this, &TRunControls::ShowStepButtons);
    connect(&run, &TSearchRun::optionChanged, this, &TRunControls::ShowOption);
    connect(&run, &TSearchRun::pieceKindChanged, this, [this](bool queens) {
        (queens ? this->ui.radQueens : this->ui.radRooks)->setChecked(true);
    });
    ShowStepButtons();
}

void TRunControls::SetUpRunButtons()
{
    // The keys of stepping debuggers, anywhere in the window; each acts as a click on its button
    // does, and its button's tooltip names it.
    const struct {
        QToolButton* button;
        const char* glyph;
        QKeySequence key;
    } runButtons[] = {
        {ui.btnStop, ":/glyphs/stop.png", QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {ui.btnPause, ":/glyphs/pause.png", QKeySequence(Qt::Key_F6)},
        {ui.btnPlay, ":/glyphs/play.png", QKeySequence(Qt::Key_F5)},
        {ui.btnStepBack, ":/glyphs/step-back.png", QKeySequence(Qt::Key_F7)},
        {ui.btnStepForward, ":/glyphs/step-forward.png", QKeySequence(Qt::Key_F8)},
    };
    for (const auto& [button, glyph, key] : runButtons) {
        button->setIcon(GlyphIcon(QLatin1String(glyph)));
        button->setToolTip(QStringLiteral("%1 (%2)").arg(button->toolTip(), key.toString(QKeySequence::NativeText)));
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        // A key whose button does nothing now says why, where the button can say it: a disabled
        // button is no Tab stop, so its description is not otherwise heard.
        connect(shortcut, &QShortcut::activated, button, [this, button = button] {
            if (button->isEnabled())
                button->click();
            else if (!button->accessibleDescription().isEmpty())
                ui.barStatus->Announce(button->accessibleDescription());
        });
    }
    // A button of an exclusive group that takes the focus leaves the others no Tab stops: each
    // run button stays one, so that Tab reaches all three. The focus moves while the window is
    // destroyed: the group, not the window's parts, is the context.
    QButtonGroup* const group = ui.grpRun;
    const auto everyButtonATabStop = [group] {
        for (QAbstractButton* button : group->buttons())
            button->setFocusPolicy(Qt::StrongFocus);
    };
    everyButtonATabStop();
    connect(qApp, &QApplication::focusChanged, group, everyButtonATabStop);
}

void TRunControls::ShowStateOnRunButtons()
{
    QToolButton* const buttons[] = {ui.btnStop, ui.btnPause, ui.btnPlay};  // by PlayState
    const bool nonePressed = !ui.btnStop->isChecked() && !ui.btnPause->isChecked() && !ui.btnPlay->isChecked();
    if (run.State() == PlayState::Stopped && nonePressed)
        return;
    buttons[int(run.State())]->setChecked(true);
}

void TRunControls::ShowStepButtons()
{
    ShowStepButton(*ui.btnStepBack, stepBackTip, run.StepBackLimit());
    ShowStepButton(*ui.btnStepForward, stepForwardTip, run.StepForwardLimit());
}

void TRunControls::SyncOptionBoxes()
{
    for (std::size_t option = 0; option < std::size(optionTable); ++option)
        ShowOption(option);
}

void TRunControls::ShowOption(std::size_t option)
{
    const OptionEntry& entry = optionTable[option];
    const bool on = run.Options().*entry.field;
    if (auto* box = window.findChild<QAbstractButton*>(QLatin1String(entry.control)))
        box->setChecked(on);
    else
        window.findChild<QAction*>(QLatin1String(entry.control))->setChecked(on);
}

void TRunControls::btnStopClick()
{
    run.Stop();
}

void TRunControls::btnPauseClick()
{
    run.PauseRun();
    // A click that held nothing: the button of the state.
    ShowStateOnRunButtons();
}

void TRunControls::btnPlayClick()
{
    run.StartOrResume();
}

void TRunControls::btnStepBackClick()
{
    run.StepBack();
}

void TRunControls::btnStepForwardClick()
{
    run.StepForward();
}

void TRunControls::radQueensClick()
{
    run.SetQueensMode(true);
}

void TRunControls::radRooksClick()
{
    run.SetQueensMode(false);
}

void TRunControls::OptionBoxClicked(const OptionEntry& option, bool on)
{
    run.SetOption(option.field, on);
}

void TRunControls::edtGridSizeChange()
{
    const int n = ui.spnGridSize->value();
    if (run.SetBoardSize(n))
        ui.barStatus->Announce(BoardSizeText(n));
}

void TRunControls::SizeRefused()
{
    // Where the user looks, and to a screen reader.
    const QString range = BoardSizeRangeText(ui.spnGridSize->minimum(), ui.spnGridSize->maximum());
    QToolTip::showText(ui.spnGridSize->mapToGlobal(QPoint(0, ui.spnGridSize->height())), range, ui.spnGridSize);
    ui.barStatus->Announce(range);
}

void TRunControls::DescribeDelay()
{
    const int delay = speedDelays[std::size_t(ui.barDelay->value())];
    run.SetDelay(delay);
    const QString words = DelayText(delay);
    ui.lblDelay->setText(words);
    ui.barDelay->setAccessibleDescription(tr("Delay between steps: %1").arg(words));
    // A screen reader says the slider's value as a bare number: the delay is told in words.
    if (ui.barDelay->hasFocus())
        ui.barStatus->Announce(words);
}
