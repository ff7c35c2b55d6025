#include "TrayIcon.h"

#include "ErrorReport.h"
#include "RunTexts.h"
#include "SearchRun.h"

#include <QMainWindow>
#include <QTimer>

TTrayIcon::TTrayIcon(QMainWindow& window, const TSearchRun& run)
    : QObject(&window), window(window), run(run)
{
    // The layout gives the 32-pixel drawing; the larger ones keep the icon sharp where it is
    // shown bigger or on dense screens.
    QIcon picture = window.windowIcon();
    for (int size : {64, 128, 256})
        picture.addFile(QStringLiteral(":/icons/tarnwick-%1.png").arg(size));
    window.setWindowIcon(picture);

    icon = new QSystemTrayIcon(picture, this);
    setObjectName(QStringLiteral("trayIcon"));
    icon->setObjectName(QStringLiteral("TrayIcon"));
    connect(icon, &QSystemTrayIcon::activated, this, Guarded(this, &TTrayIcon::Activated));
    if (QSystemTrayIcon::isSystemTrayAvailable())
        icon->show();
    connect(&run, &TSearchRun::shownChanged, this, &TTrayIcon::FollowRun);
    SetHint(window.windowTitle());
}

void TTrayIcon::FollowRun()
{
    // From the first frame of the first run on; the window's title before it.
    const RunAccount& account = run.Account();
    if (account.runStarted)
        SetHint(account.complete ? DoneHint(account.solutions) : WorkingHint(account.solutions));
}

void TTrayIcon::SetHint(const QString& text)
{
    // At most once a screen frame, as the run's account is made.
    if (hint == text)
        return;
    hint = text;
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
