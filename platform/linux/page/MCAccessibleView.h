#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

class GAccNode;
class MCAccessible;
class QWidget;

// The accessible interface of a page element's view: a group (never ignored) whose children are
// the view's child widgets and, when the element handed it a tree, the tree's root bridge object;
// a hit test on the view answers that root (none without a tree).
//
// How the element's view uses it:
//  - at start-up (or in the view's constructor; it is done once) call InstallFactory(): widgets
//    of the Qt class "MCView" then answer as this group even before they hold a tree;
//  - when the element has a new tree (its OSAccNewTree), call SetAccTreeRoot(view, root) with the
//    root node, or null to drop the tree. It works for any QWidget, whatever its class.
// The bridge copies the nodes, so the element may delete its tree after the call. The bridge tree
// is freed with the view.
class MCAccessibleView : public QAccessibleWidget
{
public:
    explicit MCAccessibleView(QWidget* view);

    // Makes the bridge tree of root as the view's accessible child (replacing one held before,
    // which is released) and announces it to screen readers; null leaves the view without one.
    // The view answers as this group from then on.
    static void SetAccTreeRoot(QWidget* view, const GAccNode* root);
    // The root bridge object the view holds, or null.
    static MCAccessible* AccRoot(QWidget* view);
    // Exposes every widget of the class "MCView" as this group.
    static void InstallFactory();

    QAccessible::Role role() const override { return QAccessible::Grouping; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    // Logged once per interface when a screen reader walks a view without a tree.
    mutable bool m_bLoggedNoTree = false;
};
