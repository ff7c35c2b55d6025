#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class TSearchMapView;

// The search map as assistive technology sees it: a tree whose one item is the node selected with
// the keys. A new item stands for each node selected, so that a screen reader, which reads a
// focused object when the focus moves to it, reads every node the arrow keys reach.
class TSearchMapAccessible : public QAccessibleWidget {
public:
    explicit TSearchMapAccessible(TSearchMapView* view);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

private:
    TSearchMapView* View() const;
};

// The node selected on the map: a tree item named by its path and what lies under it ("1,1 / 2,4:
// 4 solutions, 60 steps").
class TSearchMapNodeAccessible : public QAccessibleInterface {
public:
    TSearchMapNodeAccessible(TSearchMapView* view, QString text);

    bool isValid() const override { return !view.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;

private:
    QPointer<TSearchMapView> view;
    QString name;
};

// For QAccessible::installFactory: the map's interface.
QAccessibleInterface* SearchMapAccessibleFactory(const QString& className, QObject* object);
