#pragma once

#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

class QMainWindow;
class TSearchRun;

// The window's icon in the desktop's notification area, where there is one: its hint follows the
// run's count ("(Working) Solutions found: 12", "(Done) Solutions found: 92"), and a minimised
// window leaves only the icon, a click on which brings the window back.
class TTrayIcon : public QObject {
    Q_OBJECT

public:
    TTrayIcon(QMainWindow& window, const TSearchRun& run);

    // The hint, as the icon shows it.
    const QString& Hint() const { return hint; }
    // The window has been minimised: where there is a notification area, it is hidden.
    void WindowMinimised();

private:
    // The run's account is new: the hint says its counts, once the first run has started.
    void FollowRun();
    void SetHint(const QString& text);
    void Activated(QSystemTrayIcon::ActivationReason reason);
    void HideWindow();

    QMainWindow& window;
    const TSearchRun& run;
    QSystemTrayIcon* icon;
    QString hint;
};
