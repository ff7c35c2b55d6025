/*
 * Speaks a text by making it the accessible name of a hidden widget and then sending events about
 * that widget. The name is set before the show event goes out, because a listener answering the
 * event reads it back through the factory's interface.
 */
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_DontShowOnScreen);
    hide();
}

void TAnnouncer::Announce(const QString& text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, text);
    QAccessible::updateAccessibility(&announcement);
#endif
}

QAccessibleInterface* AnnouncerAccessibleFactory(const QString&, QObject* object)
{
    if (auto* announcer = qobject_cast<TAnnouncer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}
