#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTableInterface>
#include <QWidget>

#include "Hooks.h"
#include "objects/EStdObjectType.h"
#include "objects/GStdObject.h"
#include "page/GXAccessible.h"
#include "page/MCAccessible.h"
#include "page/MCAccessibleView.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMCAccessibleTest
{
namespace
{
// A document object that supplies node values; writable when told so.
class ValueProvider : public GStdObject, public GAccValueProviderMixin
{
public:
    explicit ValueProvider(bool writable) : GStdObject(kColumnType, nullptr), m_bWritable(writable) {}

    cppstring AccGetValue() override { return m_whole; }
    cppstring AccGetValueAtIndex(std::uint64_t index, const GAccNode&) override { return m_byIndex[index]; }
    bool AccIsValueSettable(std::uint64_t) override { return m_bWritable; }
    void AccSetValue(const cppstring& value) override { m_whole = value; }
    void AccSetValueAtIndex(const cppstring& value, std::uint64_t index) override { m_byIndex[index] = value; }

    bool m_bWritable;
    cppstring m_whole = L"12.5 cm";
    std::map<std::uint64_t, cppstring> m_byIndex{{2, L"3.25"}};
};

GAccNode* NewNode(std::uint32_t role, const wchar_t* title, const GRealRect& rect)
{
    auto* node = new GAccNode;
    node->m_role = role;
    node->m_title = title;
    node->m_rect = rect;
    return node;
}

// A page element showing a table: three rows (the second selected, the third hidden), one
// column; the first row has a cell with a value from the provider and a press action.
class TableElement : public GAccessibleMixin
{
public:
    TableElement(QWidget* view, StdIDT providerID) : m_view(view), m_providerID(providerID) {}

    GAccNode* AccRebuildTreeSelf() override
    {
        // The table starts half an inch into the view, so the hit test's shift shows.
        GAccNode* table = NewNode(GAccNode::kRoleTable, L"Readings", GRealRect(0.5, 0.5, 4.5, 3.5));
        table->m_description = L"Table of readings";
        table->m_help = L"Walk the rows with the arrow keys";
        GAccNode* row1 = NewNode(GAccNode::kRoleRow, L"Row 1", GRealRect(0.5, 0.5, 4.5, 1.5));
        row1->m_bVisible = true;
        row1->m_pPressHandler = this;
        row1->m_pressDescription = L"Select the row";
        GAccNode* cell = NewNode(GAccNode::kRoleText, L"Distance", GRealRect(1.0, 0.0, 2.0, 0.5));
        cell->m_valueSource = GAccNode::kValueProviderAtIndex;
        cell->m_providerID = m_providerID;
        cell->m_index = 2;
        row1->m_children = {cell};
        GAccNode* row2 = NewNode(GAccNode::kRoleRow, L"Row 2", GRealRect(0.5, 1.5, 4.5, 2.5));
        row2->m_bVisible = true;
        row2->m_bSelected = true;
        GAccNode* row3 = NewNode(GAccNode::kRoleRow, L"Row 3", GRealRect(0.5, 2.5, 4.5, 3.5));
        GAccNode* column = NewNode(GAccNode::kRoleColumn, L"Time", GRealRect(0.5, 0.5, 1.5, 3.5));
        column->m_bVisible = true;
        column->m_bSelected = true;
        table->m_children = {row1, row2, row3, column};
        return table;
    }
    void OSAccNewTree(GAccNode* root) override { MCAccessibleView::SetAccTreeRoot(m_view, root); }
    void AccOnPressed(const GAccNode& node) override
    {
        m_pressed.push_back(&node);
        ++s_presses;
    }

    std::vector<const GAccNode*> m_pressed;
    // Presses of every element, also those gone.
    static inline int s_presses = 0;

private:
    QWidget* m_view;
    StdIDT m_providerID;
};

class MCAccessibleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Offscreen there is no screen-reader bridge to take Qt's events; the interfaces answer
        // as they would to one.
        QAccessible::setActive(true);
        m_view = std::make_unique<QWidget>();
        m_view->setGeometry(100, 50, 400, 300);
        m_view->show();
    }
    void TearDown() override
    {
        m_view.reset();
        QAccessible::setActive(false);
    }

    QAccessibleInterface* View() const { return QAccessible::queryAccessibleInterface(m_view.get()); }
    // The root's interface, as a screen reader reaches it: through the view.
    QAccessibleInterface* Root() const
    {
        QAccessibleInterface* view = View();
        return view && view->childCount() > 0 ? view->child(view->childCount() - 1) : nullptr;
    }
    QPoint ScreenPoint(double xPoints, double yPoints) const
    {
        return m_view->mapToGlobal(QPoint(int(xPoints), int(yPoints)));
    }

    GraphoniTest::TraceCapture m_log;
    std::unique_ptr<QWidget> m_view;
    ValueProvider m_provider{true};
};

TEST_F(MCAccessibleTest, TheTreeReadsBackThroughTheView)
{
    TableElement element(m_view.get(), m_provider.GetID());
    element.AccRebuildTree();

    QAccessibleInterface* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Grouping);
    ASSERT_EQ(view->childCount(), 1);
    QAccessibleInterface* root = Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, MCAccessibleView::AccRoot(m_view.get()));
    EXPECT_EQ(view->indexOfChild(root), 0);
    EXPECT_EQ(root->parent(), view);
    EXPECT_TRUE(root->isValid());
    EXPECT_EQ(root->object(), nullptr);

    EXPECT_EQ(root->role(), QAccessible::Table);
    EXPECT_EQ(root->text(QAccessible::Name), "Readings");
    EXPECT_EQ(root->text(QAccessible::Description), "Table of readings");
    EXPECT_EQ(root->text(QAccessible::Help), "Walk the rows with the arrow keys");
    EXPECT_FALSE(root->state().disabled);

    ASSERT_EQ(root->childCount(), 4);
    const char* titles[] = {"Row 1", "Row 2", "Row 3", "Time"};
    for (int i = 0; i < 4; ++i)
    {
        QAccessibleInterface* child = root->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(child->text(QAccessible::Name), titles[i]);
        EXPECT_EQ(child->parent(), root);
        EXPECT_EQ(root->indexOfChild(child), i);
    }
    EXPECT_EQ(root->child(4), nullptr);
    EXPECT_EQ(root->child(-1), nullptr);

    QAccessibleInterface* cell = root->child(0)->child(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "Distance");
    EXPECT_EQ(cell->text(QAccessible::Value), "3.25");

}

TEST_F(MCAccessibleTest, BridgeKeepsCopiesSoTheElementMayFreeItsTree)
{
    GAccNode* root = NewNode(GAccNode::kRoleTable, L"Copied", GRealRect(0.0, 0.0, 1.0, 1.0));
    root->m_children = {NewNode(GAccNode::kRoleRow, L"Copied row", GRealRect(0.0, 0.0, 1.0, 0.5))};
    MCAccessibleView::SetAccTreeRoot(m_view.get(), root);
    GAccNode::DeleteTree(root);
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(Root()->text(QAccessible::Name), "Copied");
    EXPECT_EQ(Root()->child(0)->text(QAccessible::Name), "Copied row");
}

TEST_F(MCAccessibleTest, RolesMapToQtRoles)
{
    ValueProvider readOnly(false);
    struct Case
    {
        std::uint32_t nodeRole;
        bool writable;
        QAccessible::Role expected;
    };
    const Case cases[] = {
        {GAccNode::kRoleUnknown, false, QAccessible::NoRole},
        {GAccNode::kRoleText, true, QAccessible::EditableText},
        {GAccNode::kRoleText, false, QAccessible::StaticText},
        {GAccNode::kRoleTable, false, QAccessible::Table},
        {GAccNode::kRoleRow, false, QAccessible::Row},
        {GAccNode::kRoleTextField, false, QAccessible::EditableText},
        {GAccNode::kRoleTextField, true, QAccessible::EditableText},
        {GAccNode::kRoleColumn, true, QAccessible::Column},
        {6, false, QAccessible::NoRole},
        {1000, true, QAccessible::NoRole},
    };
    GAccNode root;
    std::vector<std::unique_ptr<GAccNode>> nodes;
    for (const Case& c : cases)
    {
        nodes.push_back(std::make_unique<GAccNode>());
        nodes.back()->m_role = c.nodeRole;
        nodes.back()->m_valueSource = GAccNode::kValueProvider;
        nodes.back()->m_providerID = c.writable ? m_provider.GetID() : readOnly.GetID();
        root.m_children.push_back(nodes.back().get());
    }
    MCAccessibleView::SetAccTreeRoot(m_view.get(), &root);

    QAccessibleInterface* bridge = Root();
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->childCount(), int(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        QAccessibleInterface* child = bridge->child(int(i));
        EXPECT_EQ(child->role(), cases[i].expected) << "node role " << cases[i].nodeRole << " writable "
                                                    << cases[i].writable;
        EXPECT_EQ(child->state().editable, cases[i].writable) << "node role " << cases[i].nodeRole;
        EXPECT_EQ(MCAccessible::RoleForNodeRole(cases[i].nodeRole, cases[i].writable), cases[i].expected);
        // Only tables offer the table interface.
        EXPECT_EQ(child->tableInterface() != nullptr, cases[i].nodeRole == GAccNode::kRoleTable);
    }
}

TEST_F(MCAccessibleTest, ValuesAreReadLiveAndWrittenThroughTheProvider)
{
    ValueProvider readOnly(false);
    GAccNode root;
    GAccNode own;
    own.m_role = GAccNode::kRoleText;
    own.m_value = L"fixed text";
    GAccNode whole;
    whole.m_role = GAccNode::kRoleTextField;
    whole.m_valueSource = GAccNode::kValueProvider;
    whole.m_providerID = m_provider.GetID();
    GAccNode indexed;
    indexed.m_role = GAccNode::kRoleText;
    indexed.m_valueSource = GAccNode::kValueProviderAtIndex;
    indexed.m_providerID = m_provider.GetID();
    indexed.m_index = 2;
    GAccNode locked;
    locked.m_role = GAccNode::kRoleText;
    locked.m_valueSource = GAccNode::kValueProvider;
    locked.m_providerID = readOnly.GetID();
    root.m_children = {&own, &whole, &indexed, &locked};
    MCAccessibleView::SetAccTreeRoot(m_view.get(), &root);
    QAccessibleInterface* bridge = Root();
    ASSERT_NE(bridge, nullptr);

    EXPECT_EQ(bridge->child(0)->text(QAccessible::Value), "fixed text");
    EXPECT_EQ(bridge->child(1)->text(QAccessible::Value), "12.5 cm");
    EXPECT_EQ(bridge->child(2)->text(QAccessible::Value), "3.25");

    // A live object's change shows without a new tree.
    m_provider.m_whole = L"13 cm";
    EXPECT_EQ(bridge->child(1)->text(QAccessible::Value), "13 cm");

    bridge->child(1)->setText(QAccessible::Value, "20 cm");
    EXPECT_EQ(m_provider.m_whole, L"20 cm");
    bridge->child(2)->setText(QAccessible::Value, "4.5");
    EXPECT_EQ(m_provider.m_byIndex[2], L"4.5");
    EXPECT_EQ(bridge->child(2)->text(QAccessible::Value), "4.5");
    // Only the value is written.
    bridge->child(1)->setText(QAccessible::Name, "renamed");
    EXPECT_EQ(bridge->child(1)->text(QAccessible::Name), "");

    // Read-only provider and own text: nothing changes.
    EXPECT_TRUE(bridge->child(3)->state().readOnly);
    bridge->child(3)->setText(QAccessible::Value, "forced");
    EXPECT_EQ(readOnly.m_whole, L"12.5 cm");
    EXPECT_TRUE(bridge->child(0)->state().readOnly);
    bridge->child(0)->setText(QAccessible::Value, "forced");
    EXPECT_EQ(bridge->child(0)->text(QAccessible::Value), "fixed text");
    EXPECT_FALSE(bridge->child(1)->state().readOnly);
}

TEST_F(MCAccessibleTest, ProviderThatGoesLeavesAnEmptyValue)
{
    GAccNode root;
    root.m_role = GAccNode::kRoleText;
    root.m_valueSource = GAccNode::kValueProvider;
    {
        ValueProvider shortLived(true);
        root.m_providerID = shortLived.GetID();
        MCAccessibleView::SetAccTreeRoot(m_view.get(), &root);
        EXPECT_EQ(Root()->role(), QAccessible::EditableText);
    }
    EXPECT_EQ(Root()->text(QAccessible::Value), "");
    EXPECT_EQ(Root()->role(), QAccessible::StaticText);
    EXPECT_FALSE(Root()->state().editable);
    Root()->setText(QAccessible::Value, "into nothing");
}

TEST_F(MCAccessibleTest, PressActionReachesTheElementWithTheBridgesCopy)
{
    TableElement element(m_view.get(), m_provider.GetID());
    element.AccRebuildTree();
    QAccessibleInterface* row1 = Root()->child(0);
    QAccessibleActionInterface* actions = row1->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(actions->localizedActionDescription(QAccessibleActionInterface::pressAction()), "Select the row");

    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(element.m_pressed.empty()) << "only the press action acts";
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(element.m_pressed.size(), 1u);
    const GAccNode* pressed = element.m_pressed[0];
    EXPECT_EQ(pressed, static_cast<MCAccessible*>(row1)->AccObject());
    EXPECT_TRUE(pressed->IsEqualTo(element.GetAccRoot()->m_children[0]));
    EXPECT_NE(pressed, element.GetAccRoot()->m_children[0]);

    // A node without a press handler offers no action and does nothing.
    QAccessibleActionInterface* rowActions = Root()->child(1)->actionInterface();
    ASSERT_NE(rowActions, nullptr);
    EXPECT_TRUE(rowActions->actionNames().isEmpty());
    EXPECT_EQ(rowActions->localizedActionDescription(QAccessibleActionInterface::pressAction()), "");
    rowActions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(element.m_pressed.size(), 1u);
}

TEST_F(MCAccessibleTest, PressAfterTheElementWentDoesNothing)
{
    QAccessibleActionInterface* actions = nullptr;
    {
        TableElement element(m_view.get(), m_provider.GetID());
        element.AccRebuildTree();
        actions = Root()->child(0)->actionInterface();
    }
    // The view (and its bridge tree) outlives the element, as a view awaiting deletion does.
    ASSERT_NE(actions, nullptr);
    const int pressesBefore = TableElement::s_presses;
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(TableElement::s_presses, pressesBefore);
}

TEST_F(MCAccessibleTest, TableAnswersRowsAndColumnsWithTheirMarks)
{
    TableElement element(m_view.get(), m_provider.GetID());
    element.AccRebuildTree();
    QAccessibleTableInterface* table = Root()->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 1);
    EXPECT_EQ(table->selectedRowCount(), 1);
    EXPECT_EQ(table->selectedRows(), QList<int>{1});
    EXPECT_TRUE(table->isRowSelected(1));
    EXPECT_FALSE(table->isRowSelected(0));
    EXPECT_EQ(table->selectedColumns(), QList<int>{0});
    EXPECT_EQ(table->rowDescription(2), "Row 3");
    EXPECT_EQ(table->columnDescription(0), "Time");
    EXPECT_EQ(table->rowDescription(3), "");
    EXPECT_EQ(table->cellAt(0, 0), nullptr);
    EXPECT_FALSE(table->selectRow(0));

    auto* bridge = static_cast<MCAccessible*>(Root());
    EXPECT_EQ(bridge->ChildrenWithRole(GAccNode::kRoleRow).size(), 3u);
    EXPECT_EQ(bridge->ChildrenWithRole(GAccNode::kRoleRow, true).size(), 2u);
    EXPECT_EQ(bridge->ChildrenWithRole(GAccNode::kRoleRow, std::nullopt, true).size(), 1u);
    EXPECT_EQ(bridge->ChildrenWithRole(GAccNode::kRoleRow, false, false).size(), 1u);
    EXPECT_EQ(bridge->ChildrenWithRole(GAccNode::kRoleColumn, true, true).size(), 1u);

    // The hidden row is invisible to the screen reader; marks are a matter of rows and columns.
    EXPECT_FALSE(Root()->child(0)->state().invisible);
    EXPECT_TRUE(Root()->child(1)->state().selected);
    EXPECT_TRUE(Root()->child(2)->state().invisible);
    EXPECT_FALSE(Root()->state().invisible);
    EXPECT_FALSE(Root()->child(0)->child(0)->state().invisible);
}

TEST_F(MCAccessibleTest, RectanglesAreScreenPointsFromTheViewsTopLeft)
{
    TableElement element(m_view.get(), m_provider.GetID());
    element.AccRebuildTree();
    // The table: (0.5, 0.5) to (4.5, 3.5) inches.
    EXPECT_EQ(Root()->rect(), QRect(ScreenPoint(36, 36), QSize(288, 216)));
    // The cell's own rectangle reads unshifted.
    EXPECT_EQ(Root()->child(0)->child(0)->rect(), QRect(ScreenPoint(72, 0), QSize(72, 36)));
    EXPECT_EQ(Root()->window(), m_view->windowHandle());
}

TEST_F(MCAccessibleTest, HitTestFindsTheDeepestNodeAndLogsIt)
{
    TableElement element(m_view.get(), m_provider.GetID());
    element.AccRebuildTree();
    QAccessibleInterface* root = Root();
    QAccessibleInterface* row1 = root->child(0);
    QAccessibleInterface* row2 = root->child(1);
    QAccessibleInterface* cell = row1->child(0);

    struct Case
    {
        const char* what;
        double x, y;  // points in the view
        QAccessibleInterface* fromRoot;
    };
    const Case cases[] = {
        // The cell lies at (1, 0) in its row's terms, shifted by the table's corner: 108..180, 36..72.
        {"on the cell", 110, 40, cell},
        {"in row 1 beside the cell", 40, 40, row1},
        {"in row 2", 200, 120, row2},
        {"just left of the shifted cell", 107, 50, row1},
        {"the shifted cell's top-left corner", 108, 36, cell},
        {"below the shifted cell's bottom edge", 150, 72, row1},
        {"outside the table", 390, 290, nullptr},
    };
    for (const Case& c : cases)
    {
        const QPoint screen = ScreenPoint(c.x, c.y);
        EXPECT_EQ(root->childAt(screen.x(), screen.y()), c.fromRoot) << c.what;
    }
    // Outside every child the bridge object answers for itself.
    const QPoint outside = ScreenPoint(390, 290);
    auto* bridge = static_cast<MCAccessible*>(root);
    EXPECT_EQ(bridge->HitTest(outside), bridge);
    EXPECT_GE(m_log.CountContaining(L"Hit test for <MCAccessible"), std::size_t(std::size(cases) + 1));

    // The view hands every hit to the root.
    const QPoint inside = ScreenPoint(110, 40);
    EXPECT_EQ(View()->childAt(inside.x(), inside.y()), root);
}

TEST_F(MCAccessibleTest, EqualNodesUnderOneParentAreEqualAndHashAlike)
{
    GAccNode root;
    GAccNode a;
    a.m_rect = GRealRect(0.0, 0.0, 1.0, 1.0);
    a.m_title = L"first";
    GAccNode b;
    b.m_rect = a.m_rect;
    b.m_title = L"second";
    GAccNode c;
    c.m_rect = GRealRect(0.0, 1.0, 1.0, 2.0);
    root.m_children = {&a, &b, &c};
    MCAccessibleView::SetAccTreeRoot(m_view.get(), &root);
    auto* first = static_cast<MCAccessible*>(Root()->child(0));
    auto* second = static_cast<MCAccessible*>(Root()->child(1));
    auto* third = static_cast<MCAccessible*>(Root()->child(2));
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsEqual(second));
    EXPECT_EQ(first->Hash(), second->Hash());
    EXPECT_FALSE(first->IsEqual(third));
    EXPECT_FALSE(first->IsEqual(View()));
}

TEST_F(MCAccessibleTest, UnhandledTextsAnswerNothingAndAreLogged)
{
    GAccNode root;
    root.m_title = L"Lonely";
    MCAccessibleView::SetAccTreeRoot(m_view.get(), &root);
    EXPECT_EQ(Root()->text(QAccessible::Accelerator), "");
    EXPECT_EQ(m_log.CountContaining(L"didn't handle this attribute: Accelerator"), 1u);
    EXPECT_EQ(m_log.CountContaining(L"*** <MCAccessible"), 1u);
}

TEST_F(MCAccessibleTest, ViewWithoutTreeIsAPlainGroup)
{
    MCAccessibleView::SetAccTreeRoot(m_view.get(), nullptr);
    QAccessibleInterface* view = View();
    EXPECT_EQ(view->role(), QAccessible::Grouping);
    EXPECT_EQ(view->childCount(), 0);
    EXPECT_EQ(view->childCount(), 0);
    EXPECT_EQ(view->childAt(ScreenPoint(10, 10).x(), ScreenPoint(10, 10).y()), nullptr);
    EXPECT_EQ(MCAccessibleView::AccRoot(m_view.get()), nullptr);
    EXPECT_EQ(m_log.CountContaining(L"OY!"), 1u);

    // Child widgets stay the view's children, ahead of a tree's root.
    auto* button = new QWidget(m_view.get());
    button->setGeometry(0, 0, 20, 20);
    button->show();
    EXPECT_EQ(view->childCount(), 1);
    GAccNode root;
    MCAccessibleView::SetAccTreeRoot(m_view.get(), &root);
    ASSERT_EQ(View()->childCount(), 2);
    EXPECT_EQ(View()->child(0), QAccessible::queryAccessibleInterface(button));
    EXPECT_EQ(View()->child(1), MCAccessibleView::AccRoot(m_view.get()));
    EXPECT_EQ(View()->indexOfChild(MCAccessibleView::AccRoot(m_view.get())), 1);
}

TEST_F(MCAccessibleTest, NewTreesReplaceOldOnesAndTheViewFreesTheLast)
{
    TableElement element(m_view.get(), m_provider.GetID());
    element.AccRebuildTree();
    const QAccessible::Id firstRoot = static_cast<MCAccessible*>(Root())->Id();
    const QAccessible::Id firstCell = static_cast<MCAccessible*>(Root()->child(0)->child(0))->Id();

    element.AccRebuildTree();
    EXPECT_EQ(QAccessible::accessibleInterface(firstRoot), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(firstCell), nullptr);
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(View()->childCount(), 1);
    const QAccessible::Id secondRoot = static_cast<MCAccessible*>(Root())->Id();
    EXPECT_NE(secondRoot, firstRoot);

    m_view.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(secondRoot), nullptr);
}

TEST_F(MCAccessibleTest, NodeListedBelowItselfIsNotFollowedAgain)
{
    GAccNode root;
    GAccNode child;
    root.m_children = {&child, nullptr};
    child.m_children = {&root, &child};
    MCAccessibleView::SetAccTreeRoot(m_view.get(), &root);
    ASSERT_EQ(Root()->childCount(), 1);
    EXPECT_EQ(Root()->child(0)->childCount(), 0);
}
}  // namespace
}  // namespace InMCAccessibleTest
