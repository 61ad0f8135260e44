#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

#include "page/GXAccessible.h"

// The screen readers' side of one node of a page element's accessibility tree: a Qt accessible
// interface (reaching AT-SPI through Qt) that carries a copy of its node and answers role, texts,
// live value, press action, selected and visible states, table rows and columns, its screen
// rectangle and hit tests. A tree of them hangs below the element's view as the child of the
// view's interface (MCAccessibleView). Main thread only.
//
// Qt's accessibility cache owns every bridge object (they are registered when made); the bridge
// objects and the view reach each other by cache ID, so none ever holds a pointer the cache may
// have freed. A tree is released through Release, which the view's interface does when it gets a
// new root or the view goes.
class MCAccessible : public QAccessibleInterface, public QAccessibleActionInterface, public QAccessibleTableInterface
{
public:
    // Makes the bridge object of node (a shallow copy of it) below parent, or, with parent null,
    // as the root below view; then, in order, those of node's own children. A node that lies
    // above itself in the tree is not followed again.
    static MCAccessible* AccessibleForAccObject(const GAccNode& node, MCAccessible* parent, QWidget* view);
    // Announces that accessible and the bridge objects below it are gone, then frees them.
    static void Release(MCAccessible* accessible);

    // The bridge's copy of its node.
    const GAccNode* AccObject() const { return m_object.get(); }
    QWidget* View() const { return m_view.data(); }
    QAccessible::Id Id() const { return m_id; }

    // Equal when other is a bridge object whose node IsEqualTo this one's.
    bool IsEqual(const QAccessibleInterface* other) const;
    // The node's hash plus the parent's (the view's address for the root): equal bridge objects
    // under one parent hash alike.
    std::size_t Hash() const;

    // The children whose node has the role and, when asked, the given visible and selected marks.
    std::vector<MCAccessible*> ChildrenWithRole(std::uint32_t role, std::optional<bool> visible = std::nullopt,
                                                std::optional<bool> selected = std::nullopt) const;

    // The deepest bridge object at a screen point, this one when no child holds it. A child's
    // rectangle is taken relative to the top-left corner of this object's parent's node, when
    // that parent is a bridge object. The answer goes to the system log.
    MCAccessible* HitTest(const QPoint& screenPoint) const;

    // The node's rectangle in the view, in points (72 per inch).
    QRectF RectInView() const;

    // ---- QAccessibleInterface ----
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    // A child holding the screen point (or the deepest one below it); null for a point on no child.
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    // Only the value is written, through the node's provider.
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // ---- QAccessibleActionInterface: the press action of nodes with a press handler ----
    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

    // ---- QAccessibleTableInterface: rows and columns are the children of those roles ----
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The tree has rows and columns, no cells.
    QAccessibleInterface* cellAt(int, int) const override { return nullptr; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // Selection belongs to the element, not to the screen reader.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The platform role of a node role; role 1 depends on whether the value can be written.
    static QAccessible::Role RoleForNodeRole(std::uint32_t nodeRole, bool valueWritable);

private:
    MCAccessible(const GAccNode& node, QAccessible::Id parentID, QWidget* view);
    // Qt's cache frees bridge objects (Release asks it to).
    ~MCAccessible() override;

    static MCAccessible* Make(const GAccNode& node, MCAccessible* parent, QWidget* view,
                              std::unordered_set<const GAccNode*>* path);
    static MCAccessible* FromID(QAccessible::Id id);
    std::vector<MCAccessible*> Children() const;
    QString Description() const;

    std::unique_ptr<GAccNode> m_object;
    QAccessible::Id m_parentID = 0;  // 0 for the root, whose parent is the view
    std::vector<QAccessible::Id> m_children;
    QPointer<QWidget> m_view;
    QAccessible::Id m_id = 0;
};
