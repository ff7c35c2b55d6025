#pragma once

#include "CountsDisplay.h"
#include "REzazavMain.h"
#include "RunControls.h"
#include "Settings.h"
#include "TrayIcon.h"
#include "VisualBoard.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QSpinBox>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTest>

#include <cstdint>
#include <memory>

// The control of `window` with this object name; a missing control ends the test program,
// since every later step would only fail on a null pointer.
template <typename T = QWidget>
T* FindControl(const QObject& window, const char* name)
{
    auto* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The run of `window`.
inline TSearchRun& RunOf(const QObject& window)
{
    return *FindControl<TSearchRun>(window, "searchRun");
}

// The board of `window`; null before the first.
inline TVisualBoard* BoardOf(const QObject& window)
{
    return window.findChild<TVisualBoard*>(QStringLiteral("visualBoard"));
}

// The hint of `window`'s notification icon.
inline QString TrayHintOf(const QObject& window)
{
    return FindControl<TTrayIcon>(window, "trayIcon")->Hint();
}

// The fixture of a test of the main window: owns the window of the test function, finds its
// controls by name and clicks them as the user would. A test class derives from it after
// QObject.
class WindowTest {
protected:
    // A new window in place of any before it, shown and exposed unless `show` is false; it starts
    // as on the first day, unless `keptSettings`.
    bool OpenWindow(bool show = true, bool keptSettings = false)
    {
        window.reset();
        if (!keptSettings)
            TSettings::Reset();
        window = std::make_unique<TfrmREzazavMain>();
        if (!show)
            return true;
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    void CloseWindow() { window.reset(); }

    template <typename T = QWidget>
    T* Find(const char* name) const { return FindControl<T>(*window, name); }
    // A left click near the control's top left corner, on a check box's or radio button's box.
    void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton, {}, QPoint(6, 8)); }
    void SetOption(const char* name, bool on)
    {
        if (Find<QCheckBox>(name)->isChecked() != on)
            Click(name);
    }
    void SetSize(int n) { Find<QSpinBox>("spnGridSize")->setValue(n); }
    // Returns when the run it starts has ended, or at once when it resumes a paused one.
    void Play() { Click("btnPlay"); }
    // For a driver of a single-stepped run that holds: presses Play while the run holds before
    // step `step`, counted from 0; whether it did.
    bool PlayOnTo(std::uint64_t step)
    {
        if (RunOf(*window).Record().Steps() > step)
            return false;
        Click("btnPlay");
        return true;
    }

    // Empty when every control of the left pane is shown whole inside the window, with the whole
    // of its text, and the log has room for two lines under its tab; else the names of those
    // that are not.
    QString OptionsCutOff() const
    {
        QStringList cut;
        for (const char* name : {"btnStop", "btnPause", "btnPlay", "btnStepBack", "btnStepForward", "spnGridSize", "barDelay", "chkShowTextMessages",
                                 "chkPauseAfterSolution", "chkAnimatePlacements", "chkSizeWindowToBoard",
                                 "chkSingleStep", "radQueens", "radRooks", "chkShowSearchMap", "Label1", "Label2",
                                 "Label3", "lblDelay"}) {
            const QWidget* control = Find(name);
            const QRect inWindow(control->mapTo(window.get(), QPoint(0, 0)), control->size());
            if (!control->isVisible() || control->visibleRegion().boundingRect() != control->rect()
                || !window->rect().contains(inWindow) || ShownTextWidth(*control) > control->width())
                cut << name;
        }
        const auto* log = Find<QAbstractScrollArea>("mmoInfo");
        if (log->viewport()->height() < 2 * log->fontMetrics().lineSpacing())
            cut << "mmoInfo";
        return cut.join(u' ');
    }

    std::unique_ptr<TfrmREzazavMain> window;
};
