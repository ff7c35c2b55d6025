#include "TrayIcon.h"

#include "ErrorReport.h"
#include "RunTexts.h"
#include "SearchRun.h"

#include <QMainWindow>
#include <QTimer>

TTrayIcon::TTrayIcon(QMainWindow& window, const TSearchRun& run)
    : QObject(&window), window(window), run(run), hintFrame(window, [this] { ShowHint(); })
{
    // The layout gives the 32-pixel drawing; the larger ones keep the icon sharp where it is
    // shown bigger or on dense screens.
    QIcon picture = window.windowIcon();
    for (int size : {64, 128, 256})
        picture.addFile(QStringLiteral(":/icons/tarnwick-%1.png").arg(size));
    window.setWindowIcon(picture);

    icon = new QSystemTrayIcon(picture, this);
    icon->setObjectName(QStringLiteral("TrayIcon"));
    connect(icon, &QSystemTrayIcon::activated, this, Guarded(this, &TTrayIcon::Activated));
    if (QSystemTrayIcon::isSystemTrayAvailable())
        icon->show();
    connect(&run, &TSearchRun::countsChanged, this, &TTrayIcon::FollowRun);
    // A run that holds or ends stays: its hint is shown now. The end's counts come before it.
    connect(&run, &TSearchRun::stateChanged, this, &TTrayIcon::ShowHint);
    connect(&run, &TSearchRun::runEnded, this, &TTrayIcon::ShowHint);
    SetHint(window.windowTitle());
    ShowHint();
}

void TTrayIcon::FollowRun()
{
    if (!run.Engine())
        return;
    const std::int64_t solutions = run.Record().Solutions();
    SetHint(run.Record().Complete() ? DoneHint(solutions) : WorkingHint(solutions));
}

void TTrayIcon::SetHint(const QString& text)
{
    // Handing the icon a new hint costs about as much as painting; a fast run changes it
    // thousands of times a second, so the icon takes it at the next screen frame.
    hint = text;
    hintFrame.Request();
}

void TTrayIcon::ShowHint()
{
    hintFrame.Cancel();
    if (icon->toolTip() != hint)
        icon->setToolTip(hint);
}

void TTrayIcon::WindowMinimised()
{
    // Hidden from the next pass of the event loop: hiding inside the state change would leave
    // the platform window half minimised.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        QTimer::singleShot(0, this, &TTrayIcon::HideWindow);
}

void TTrayIcon::HideWindow()
{
    if (!window.isMinimized() || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    icon->show();
    window.hide();
}

void TTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
        return;
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}
