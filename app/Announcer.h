#pragma once

#include <QWidget>

class QAccessibleInterface;

// Speaks a short text through a screen reader, wherever the focus is and without moving it. It
// is never shown: to assistive technology it is a notification of the status bar, each text
// told as the notification showing with that text as its name (what screen readers that know no
// announcements speak), and as an announcement where Qt has them.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);

    // Sent only while assistive technology listens; the same text twice is told twice.
    void Announce(const QString& text);
};

// For QAccessible::installFactory: the announcer's interface, a notification.
QAccessibleInterface* AnnouncerAccessibleFactory(const QString& className, QObject* object);
