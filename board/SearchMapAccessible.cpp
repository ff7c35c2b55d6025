/*
 * Presents the search map as a tree with at most one child, the selected node, which the view
 * supplies through SelectedAccessible(). The node's interface holds its own text but asks the view
 * for position, focus and visibility, and it gives empty answers once the view pointer is null.
 */
#include "SearchMapAccessible.h"

#include "SearchMapView.h"

#include <QWidget>
#include <QWindow>

TSearchMapAccessible::TSearchMapAccessible(TSearchMapView* view) : QAccessibleWidget(view, QAccessible::Tree)
{
}

TSearchMapView* TSearchMapAccessible::View() const
{
    return static_cast<TSearchMapView*>(widget());
}

int TSearchMapAccessible::childCount() const
{
    return View()->SelectedAccessible() ? 1 : 0;
}

QAccessibleInterface* TSearchMapAccessible::child(int index) const
{
    return index == 0 ? View()->SelectedAccessible() : nullptr;
}

int TSearchMapAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares pointers, so only the interface the view hands out at this moment has index 0.
    return child && child == View()->SelectedAccessible() ? 0 : -1;
}

QAccessibleInterface* TSearchMapAccessible::focusChild() const
{
    return View()->hasFocus() ? View()->SelectedAccessible() : nullptr;
}

TSearchMapNodeAccessible::TSearchMapNodeAccessible(TSearchMapView* view, QString text)
    : view(view), name(std::move(text))
{
}

QWindow* TSearchMapNodeAccessible::window() const
{
    return view ? view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TSearchMapNodeAccessible::parent() const
{
    return view ? QAccessible::queryAccessibleInterface(view.data()) : nullptr;
}

QString TSearchMapNodeAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? name : QString();
}

QRect TSearchMapNodeAccessible::rect() const
{
    // Without a view or a selection there is no place to report, and the rectangle is empty.
    if (!view || !view->Selected())
        return {};
    const QRect local = view->NodeRect(*view->Selected());
    // Accessibility clients expect screen coordinates, so the corner is mapped from the view's own
    // while the size stays.
    return {view->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State TSearchMapNodeAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    // Holds without a test, since the tree exposes no node but the selected one.
    state.selected = true;
    state.focused = view && view->hasFocus();
    state.invisible = !view || !view->isVisible();
    return state;
}

QAccessibleInterface* SearchMapAccessibleFactory(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<TSearchMapView*>(object))
        return new TSearchMapAccessible(view);
    return nullptr;
}
