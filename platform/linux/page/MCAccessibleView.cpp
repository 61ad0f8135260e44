#include "MCAccessibleView.h"

#include <mutex>
#include <unordered_map>

#include <QWidget>

#include "MCAccessible.h"
#include "core/GUtils.h"

namespace
{
// The cache ID of the root bridge object each view holds; main thread only.
std::unordered_map<const QWidget*, QAccessible::Id>& RootIDs()
{
    static std::unordered_map<const QWidget*, QAccessible::Id> roots;
    return roots;
}

QAccessibleInterface* ViewFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("MCView") && object && object->isWidgetType())
        return new MCAccessibleView(static_cast<QWidget*>(object));
    return nullptr;
}

// Makes the view answer through MCAccessibleView, putting away an interface Qt made before.
void ExposeAsElementView(QWidget* view)
{
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(view);
    if (dynamic_cast<MCAccessibleView*>(current))
        return;
    if (current)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    QAccessible::registerAccessibleInterface(new MCAccessibleView(view));
}
}  // namespace

MCAccessibleView::MCAccessibleView(QWidget* view) : QAccessibleWidget(view, QAccessible::Grouping) {}

void MCAccessibleView::InstallFactory()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&ViewFactory); });
}

MCAccessible* MCAccessibleView::AccRoot(QWidget* view)
{
    const auto found = RootIDs().find(view);
    if (found == RootIDs().end())
        return nullptr;
    return dynamic_cast<MCAccessible*>(QAccessible::accessibleInterface(found->second));
}

void MCAccessibleView::SetAccTreeRoot(QWidget* view, const GAccNode* root)
{
    if (!view)
        return;
    auto& roots = RootIDs();
    const auto held = roots.find(view);
    if (held != roots.end())
    {
        MCAccessible::Release(AccRoot(view));
        roots.erase(held);
    }
    else
    {
        // First tree of this view: its bridge tree goes with it.
        QObject::connect(view, &QObject::destroyed, [view] {
            auto& all = RootIDs();
            const auto found = all.find(view);
            if (found == all.end())
                return;
            const QAccessible::Id id = found->second;
            all.erase(found);
            MCAccessible::Release(dynamic_cast<MCAccessible*>(QAccessible::accessibleInterface(id)));
        });
    }
    ExposeAsElementView(view);
    if (!root)
    {
        roots.emplace(view, 0);
        return;
    }
    MCAccessible* accessible = MCAccessible::AccessibleForAccObject(*root, nullptr, view);
    roots.emplace(view, accessible->Id());
    QAccessibleEvent created(accessible, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

int MCAccessibleView::childCount() const
{
    const int platformChildren = QAccessibleWidget::childCount();
    if (AccRoot(widget()))
        return platformChildren + 1;
    if (!m_bLoggedNoTree)
    {
        m_bLoggedNoTree = true;
        GUtils::OSTrace(L"OY!");
    }
    return platformChildren;
}

QAccessibleInterface* MCAccessibleView::child(int index) const
{
    const int platformChildren = QAccessibleWidget::childCount();
    if (index < platformChildren)
        return QAccessibleWidget::child(index);
    if (index == platformChildren)
        return AccRoot(widget());
    return nullptr;
}

int MCAccessibleView::indexOfChild(const QAccessibleInterface* child) const
{
    MCAccessible* root = AccRoot(widget());
    if (root && child == root)
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* MCAccessibleView::childAt(int, int) const { return AccRoot(widget()); }
