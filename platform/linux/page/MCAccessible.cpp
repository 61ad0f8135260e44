#include "MCAccessible.h"

#include <functional>

#include <QAccessibleActionInterface>
#include <QWindow>

#include "core/GUtils.h"
#include "gx/GXDrawingContext.h"
#include "text/QLBStringConversion.h"

namespace
{
// Rectangles convert as on screen: 72 points per inch, whole points.
SSystemRect ToPoints(const GRealRect& rect)
{
    GXDrawingContext context;
    context.SetRenderDestination(kRenderToScreen);
    context.SetOSFlags(GXDrawingContext::kOSFlagFlipped);
    return context.OSConvertRectToSystemRect(rect);
}

// Points on the bottom and right edges are outside, as with the platform's rectangles.
bool Holds(const SSystemRect& rect, const QPointF& point)
{
    return point.x() >= rect.x && point.x() < rect.x + rect.width && point.y() >= rect.y &&
           point.y() < rect.y + rect.height;
}

QString TextName(QAccessible::Text t)
{
    switch (t)
    {
        case QAccessible::Accelerator: return QStringLiteral("Accelerator");
        case QAccessible::DebugDescription: return QStringLiteral("DebugDescription");
        case QAccessible::UserText: return QStringLiteral("UserText");
        default: return QString::number(int(t));
    }
}
}  // namespace

MCAccessible::MCAccessible(const GAccNode& node, QAccessible::Id parentID, QWidget* view)
    : m_object(node.ShallowCopy()), m_parentID(parentID), m_view(view)
{
}

MCAccessible::~MCAccessible() = default;

MCAccessible* MCAccessible::AccessibleForAccObject(const GAccNode& node, MCAccessible* parent, QWidget* view)
{
    std::unordered_set<const GAccNode*> path;
    return Make(node, parent, view, &path);
}

MCAccessible* MCAccessible::Make(const GAccNode& node, MCAccessible* parent, QWidget* view,
                                 std::unordered_set<const GAccNode*>* path)
{
    auto* accessible = new MCAccessible(node, parent ? parent->m_id : 0, view);
    accessible->m_id = QAccessible::registerAccessibleInterface(accessible);
    if (parent)
        parent->m_children.push_back(accessible->m_id);
    // Children come from the node handed in, not from the copy, which has none.
    path->insert(&node);
    for (const GAccNode* child : node.m_children)
        if (child && path->count(child) == 0)
            Make(*child, accessible, view, path);
    path->erase(&node);
    return accessible;
}

void MCAccessible::Release(MCAccessible* accessible)
{
    if (!accessible)
        return;
    for (MCAccessible* child : accessible->Children())
        Release(child);
    accessible->m_children.clear();
    QAccessibleEvent destroyed(accessible, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&destroyed);
    QAccessible::deleteAccessibleInterface(accessible->m_id);
}

MCAccessible* MCAccessible::FromID(QAccessible::Id id)
{
    // Only bridge objects are registered under the IDs we keep; the cache may have freed them
    // already when the application is going down.
    return id ? dynamic_cast<MCAccessible*>(QAccessible::accessibleInterface(id)) : nullptr;
}

std::vector<MCAccessible*> MCAccessible::Children() const
{
    std::vector<MCAccessible*> children;
    children.reserve(m_children.size());
    for (QAccessible::Id id : m_children)
        if (MCAccessible* child = FromID(id))
            children.push_back(child);
    return children;
}

bool MCAccessible::IsEqual(const QAccessibleInterface* other) const
{
    const auto* bridge = dynamic_cast<const MCAccessible*>(other);
    return bridge && m_object->IsEqualTo(bridge->m_object.get());
}

std::size_t MCAccessible::Hash() const
{
    std::size_t parentHash = 0;
    if (m_parentID != 0)
    {
        if (MCAccessible* parent = FromID(m_parentID))
            parentHash = parent->Hash();
    }
    else
    {
        parentHash = std::hash<const QWidget*>()(m_view.data());
    }
    return m_object->GetHashValue() + parentHash;
}

std::vector<MCAccessible*> MCAccessible::ChildrenWithRole(std::uint32_t role, std::optional<bool> visible,
                                                          std::optional<bool> selected) const
{
    std::vector<MCAccessible*> found;
    for (MCAccessible* child : Children())
    {
        const GAccNode& node = *child->m_object;
        if (node.m_role != role)
            continue;
        if (visible && node.m_bVisible != *visible)
            continue;
        if (selected && node.m_bSelected != *selected)
            continue;
        found.push_back(child);
    }
    return found;
}

QString MCAccessible::Description() const
{
    return QStringLiteral("<MCAccessible %1 \"%2\">")
        .arg(quintptr(this), 0, 16)
        .arg(QStringFromCppString(m_object->m_title));
}

QRectF MCAccessible::RectInView() const
{
    const SSystemRect r = ToPoints(m_object->m_rect);
    return QRectF(r.x, r.y, r.width, r.height);
}

MCAccessible* MCAccessible::HitTest(const QPoint& screenPoint) const
{
    MCAccessible* result = const_cast<MCAccessible*>(this);
    if (m_view)
    {
        const QPointF inView = m_view->mapFromGlobal(QPointF(screenPoint));
        // The children's rectangles start at the top-left corner of the parent bridge object's
        // node; those of the root's children at the view's origin.
        double dx = 0.0;
        double dy = 0.0;
        if (const MCAccessible* parent = FromID(m_parentID))
        {
            dx = parent->m_object->m_rect.left_;
            dy = parent->m_object->m_rect.top_;
        }
        for (MCAccessible* child : Children())
        {
            GRealRect rect = child->m_object->m_rect;
            rect.Offset(dx, dy);
            if (Holds(ToPoints(rect), inView))
            {
                result = child->HitTest(screenPoint);
                break;
            }
        }
    }
    GUtils::OSTrace(CppStringFromQString(
        QStringLiteral("Hit test for %1 returning %2").arg(Description(), result->Description())));
    return result;
}

// ---- QAccessibleInterface ----

bool MCAccessible::isValid() const { return m_view && m_object; }

QWindow* MCAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MCAccessible::childAt(int x, int y) const
{
    MCAccessible* hit = HitTest(QPoint(x, y));
    return hit == this ? nullptr : hit;
}

QAccessibleInterface* MCAccessible::parent() const
{
    if (m_parentID != 0)
        return FromID(m_parentID);
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QAccessibleInterface* MCAccessible::child(int index) const
{
    if (index < 0 || std::size_t(index) >= m_children.size())
        return nullptr;
    return FromID(m_children[std::size_t(index)]);
}

int MCAccessible::childCount() const { return int(m_children.size()); }

int MCAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* bridge = dynamic_cast<const MCAccessible*>(child);
    if (!bridge)
        return -1;
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i] == bridge->m_id)
            return int(i);
    return -1;
}

QString MCAccessible::text(QAccessible::Text t) const
{
    switch (t)
    {
        case QAccessible::Name: return QStringFromCppString(m_object->m_title);
        case QAccessible::Description: return QStringFromCppString(m_object->m_description);
        case QAccessible::Help: return QStringFromCppString(m_object->m_help);
        // Read anew each time: a live object's value is current without a new tree.
        case QAccessible::Value: return QStringFromCppString(m_object->GetValue());
        default: break;
    }
    GUtils::OSTrace(CppStringFromQString(
        QStringLiteral("*** %1 didn't handle this attribute: %2").arg(Description(), TextName(t))));
    return QString();
}

void MCAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value)
        m_object->SetValue(CppStringFromQString(text));
}

QRect MCAccessible::rect() const
{
    if (!m_view)
        return QRect();
    const QRectF inView = RectInView();
    const QPoint topLeft = m_view->mapToGlobal(inView.topLeft().toPoint());
    return QRect(topLeft, inView.size().toSize());
}

QAccessible::Role MCAccessible::RoleForNodeRole(std::uint32_t nodeRole, bool valueWritable)
{
    switch (nodeRole)
    {
        case GAccNode::kRoleText: return valueWritable ? QAccessible::EditableText : QAccessible::StaticText;
        case GAccNode::kRoleTable: return QAccessible::Table;
        case GAccNode::kRoleRow: return QAccessible::Row;
        case GAccNode::kRoleTextField: return QAccessible::EditableText;
        case GAccNode::kRoleColumn: return QAccessible::Column;
        default: return QAccessible::NoRole;  // Qt's nearest to "unknown"
    }
}

QAccessible::Role MCAccessible::role() const
{
    // Only text asks the provider: the others do not depend on it.
    const bool writable = m_object->m_role == GAccNode::kRoleText && m_object->IsValueReadWritable();
    return RoleForNodeRole(m_object->m_role, writable);
}

QAccessible::State MCAccessible::state() const
{
    QAccessible::State state;
    // Every node is enabled and counts as focused.
    state.focusable = true;
    state.focused = true;
    const bool writable = m_object->IsValueReadWritable();
    state.editable = writable;
    if (m_object->m_role == GAccNode::kRoleText || m_object->m_role == GAccNode::kRoleTextField)
        state.readOnly = !writable;
    // Only rows and columns carry the marks.
    if (m_object->m_role == GAccNode::kRoleRow || m_object->m_role == GAccNode::kRoleColumn)
    {
        state.selectable = true;
        state.selected = m_object->m_bSelected;
        state.invisible = !m_object->m_bVisible;
        state.offscreen = !m_object->m_bVisible;
    }
    return state;
}

void* MCAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TableInterface && m_object->m_role == GAccNode::kRoleTable)
        return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
}

// ---- QAccessibleActionInterface ----

QStringList MCAccessible::actionNames() const
{
    if (!m_object->m_pPressHandler)
        return {};
    return {QAccessibleActionInterface::pressAction()};
}

QString MCAccessible::localizedActionDescription(const QString& name) const
{
    if (m_object->m_pPressHandler && name == QAccessibleActionInterface::pressAction())
        return QStringFromCppString(m_object->m_pressDescription);
    return QString();
}

void MCAccessible::doAction(const QString& name)
{
    GAccessibleMixin* handler = m_object->m_pPressHandler;
    if (name != QAccessibleActionInterface::pressAction() || !handler)
        return;
    // The copy may outlive its element while the view waits to be deleted.
    if (!GAccessibleMixin::IsAlive(handler))
        return;
    handler->AccOnPressed(*m_object);
}

QStringList MCAccessible::keyBindingsForAction(const QString&) const { return {}; }

// ---- QAccessibleTableInterface ----

QString MCAccessible::columnDescription(int column) const
{
    const std::vector<MCAccessible*> columns = ChildrenWithRole(GAccNode::kRoleColumn);
    if (column < 0 || std::size_t(column) >= columns.size())
        return QString();
    return QStringFromCppString(columns[std::size_t(column)]->m_object->m_title);
}

QString MCAccessible::rowDescription(int row) const
{
    const std::vector<MCAccessible*> rows = ChildrenWithRole(GAccNode::kRoleRow);
    if (row < 0 || std::size_t(row) >= rows.size())
        return QString();
    return QStringFromCppString(rows[std::size_t(row)]->m_object->m_title);
}

int MCAccessible::selectedColumnCount() const
{
    return int(ChildrenWithRole(GAccNode::kRoleColumn, std::nullopt, true).size());
}

int MCAccessible::selectedRowCount() const
{
    return int(ChildrenWithRole(GAccNode::kRoleRow, std::nullopt, true).size());
}

int MCAccessible::columnCount() const { return int(ChildrenWithRole(GAccNode::kRoleColumn).size()); }

int MCAccessible::rowCount() const { return int(ChildrenWithRole(GAccNode::kRoleRow).size()); }

namespace
{
QList<int> SelectedPositions(const std::vector<MCAccessible*>& children)
{
    QList<int> positions;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->AccObject()->m_bSelected)
            positions.push_back(int(i));
    return positions;
}
}  // namespace

QList<int> MCAccessible::selectedColumns() const
{
    return SelectedPositions(ChildrenWithRole(GAccNode::kRoleColumn));
}

QList<int> MCAccessible::selectedRows() const { return SelectedPositions(ChildrenWithRole(GAccNode::kRoleRow)); }

bool MCAccessible::isColumnSelected(int column) const { return selectedColumns().contains(column); }

bool MCAccessible::isRowSelected(int row) const { return selectedRows().contains(row); }
