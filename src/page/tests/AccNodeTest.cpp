#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include "objects/EStdObjectType.h"
#include "objects/GStdObject.h"
#include "page/GXAccessible.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAccNodeTest
{
namespace
{
// A document object that supplies values: a whole value, values by index, and the indexes (or
// GAccNode::kNoIndex for the whole value) that may be written. Writes are recorded.
class ValueProvider : public GStdObject, public GAccValueProviderMixin
{
public:
    ValueProvider() : GStdObject(kColumnType, nullptr) {}

    cppstring AccGetValue() override { return m_whole; }
    cppstring AccGetValueAtIndex(std::uint64_t index, const GAccNode& node) override
    {
        m_askingNode = &node;
        const auto found = m_byIndex.find(index);
        return found == m_byIndex.end() ? cppstring() : found->second;
    }
    bool AccIsValueSettable(std::uint64_t index) override { return m_settable.count(index) != 0; }
    void AccSetValue(const cppstring& value) override { m_whole = value; }
    void AccSetValueAtIndex(const cppstring& value, std::uint64_t index) override { m_byIndex[index] = value; }

    cppstring m_whole = L"whole";
    std::map<std::uint64_t, cppstring> m_byIndex{{3, L"three"}, {4, L"four"}};
    std::set<std::uint64_t> m_settable;
    const GAccNode* m_askingNode = nullptr;
};

std::unique_ptr<GAccNode> Node(std::uint32_t source, std::uint64_t providerID, std::uint64_t index = GAccNode::kNoIndex)
{
    auto node = std::make_unique<GAccNode>();
    node->m_valueSource = source;
    node->m_providerID = providerID;
    node->m_index = index;
    node->m_value = L"own";
    return node;
}

TEST(AccNode, NewNodeHasNoValueAndEqualsAnotherNewNode)
{
    GAccNode a;
    GAccNode b;
    EXPECT_EQ(a.GetValue(), L"");
    EXPECT_FALSE(a.IsValueReadWritable());
    EXPECT_TRUE(a.IsEqualTo(&b));
    EXPECT_EQ(a.GetHashValue(), b.GetHashValue());
    EXPECT_FALSE(a.IsEqualTo(nullptr));
    EXPECT_EQ(a.m_index, GAccNode::kNoIndex);
    EXPECT_EQ(a.m_role, GAccNode::kRoleUnknown);
    EXPECT_EQ(a.m_pPressHandler, nullptr);
    EXPECT_FALSE(a.m_bSelected || a.m_bVisible);
}

TEST(AccNode, ValueComesFromItsSource)
{
    ValueProvider provider;
    GStdObject notAProvider(kColumnType, nullptr);
    StdIDT goneID = 0;
    {
        ValueProvider gone;
        goneID = gone.GetID();
    }

    struct Case
    {
        const char* what;
        std::uint32_t source;
        StdIDT providerID;
        std::uint64_t index;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"own text", GAccNode::kValueOwn, provider.GetID(), 3, L"own"},
        {"own text without provider", GAccNode::kValueOwn, 0, 3, L"own"},
        {"whole value", GAccNode::kValueProvider, provider.GetID(), 3, L"whole"},
        {"value at index", GAccNode::kValueProviderAtIndex, provider.GetID(), 4, L"four"},
        {"index the provider lacks", GAccNode::kValueProviderAtIndex, provider.GetID(), 9, L""},
        {"unknown source", 3, provider.GetID(), 3, L""},
        {"no provider ID", GAccNode::kValueProvider, 0, 3, L""},
        {"provider deleted", GAccNode::kValueProvider, goneID, 3, L""},
        {"object that is no provider", GAccNode::kValueProviderAtIndex, notAProvider.GetID(), 3, L""},
    };
    for (const Case& c : cases)
    {
        const auto node = Node(c.source, c.providerID, c.index);
        EXPECT_EQ(node->GetValue(), c.expected) << c.what;
    }
}

TEST(AccNode, ProviderIsAskedWithTheAskingNode)
{
    ValueProvider provider;
    const auto node = Node(GAccNode::kValueProviderAtIndex, provider.GetID(), 3);
    EXPECT_EQ(node->GetValue(), L"three");
    EXPECT_EQ(provider.m_askingNode, node.get());
}

TEST(AccNode, WritesGoThroughTheProviderOnlyWhenItAllows)
{
    struct Case
    {
        const char* what;
        std::uint32_t source;
        std::uint64_t index;
        std::set<std::uint64_t> settable;
        bool writable;
        const wchar_t* wholeAfter;
        const wchar_t* threeAfter;
    };
    const Case cases[] = {
        {"whole, settable", GAccNode::kValueProvider, 3, {GAccNode::kNoIndex}, true, L"new", L"three"},
        {"whole, read-only", GAccNode::kValueProvider, 3, {3}, false, L"whole", L"three"},
        {"at index, settable", GAccNode::kValueProviderAtIndex, 3, {3}, true, L"whole", L"new"},
        {"at index, index read-only", GAccNode::kValueProviderAtIndex, 3, {GAccNode::kNoIndex, 4}, false, L"whole",
         L"three"},
        {"own value", GAccNode::kValueOwn, 3, {GAccNode::kNoIndex, 3}, false, L"whole", L"three"},
        {"unknown source", 7, 3, {GAccNode::kNoIndex, 3}, false, L"whole", L"three"},
    };
    for (const Case& c : cases)
    {
        ValueProvider provider;
        provider.m_settable = c.settable;
        const auto node = Node(c.source, provider.GetID(), c.index);
        EXPECT_EQ(node->IsValueReadWritable(), c.writable) << c.what;
        node->SetValue(L"new");
        EXPECT_EQ(provider.m_whole, c.wholeAfter) << c.what;
        EXPECT_EQ(provider.m_byIndex[3], c.threeAfter) << c.what;
        EXPECT_EQ(node->m_value, L"own") << c.what << ": the node's own text is never written";
    }
}

TEST(AccNode, GoneProviderIsNeitherReadNorWritten)
{
    std::unique_ptr<GAccNode> node;
    {
        ValueProvider provider;
        provider.m_settable = {GAccNode::kNoIndex};
        node = Node(GAccNode::kValueProvider, provider.GetID());
        ASSERT_TRUE(node->IsValueReadWritable());
    }
    EXPECT_FALSE(node->IsValueReadWritable());
    EXPECT_EQ(node->GetValue(), L"");
    node->SetValue(L"into nothing");
}

TEST(AccNode, EqualityAndHashFollowRectangleProviderAndIndex)
{
    GAccNode base;
    base.m_rect = GRealRect(1.0, 2.0, 3.0, 4.0);
    base.m_providerID = 5;
    base.m_index = 6;
    base.m_title = L"one title";

    struct Case
    {
        const char* what;
        void (*change)(GAccNode&);
        bool equal;
    };
    const Case cases[] = {
        {"other texts, role and marks", [](GAccNode& n) {
             n.m_title = L"another";
             n.m_description = L"d";
             n.m_help = L"h";
             n.m_role = GAccNode::kRoleTable;
             n.m_bSelected = true;
             n.m_value = L"v";
         }, true},
        {"other left", [](GAccNode& n) { n.m_rect.left_ = 1.5; }, false},
        {"other top", [](GAccNode& n) { n.m_rect.top_ = 2.5; }, false},
        {"other right", [](GAccNode& n) { n.m_rect.right_ = 3.5; }, false},
        {"other bottom", [](GAccNode& n) { n.m_rect.bottom_ = 4.5; }, false},
        {"other provider", [](GAccNode& n) { n.m_providerID = 7; }, false},
        {"other index", [](GAccNode& n) { n.m_index = 8; }, false},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<GAccNode> other(base.ShallowCopy());
        c.change(*other);
        EXPECT_EQ(base.IsEqualTo(other.get()), c.equal) << c.what;
        if (c.equal)
        {
            EXPECT_EQ(base.GetHashValue(), other->GetHashValue()) << c.what;
        }
    }
}

TEST(AccNode, HashIsTheWeightedSumTruncated)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* what;
        GRealRect rect;
        std::uint64_t providerID;
        std::uint64_t index;
        std::uint32_t expected;
    };
    const Case cases[] = {
        // 1 + 2*2 + 4*3 + 8*4 + (5 << 4) + (6 << 5)
        {"small", GRealRect(1.0, 2.0, 3.0, 4.0), 5, 6, 321u},
        {"fraction truncated", GRealRect(0.75, 0.0, 0.0, 0.0), 0, 0, 0u},
        {"negative sum keeps the low bits", GRealRect(-10.5, 0.0, 0.0, 0.0), 0, 0, 0xFFFFFFF6u},
        {"low 32 bits only", GRealRect(), std::uint64_t(1) << 30, 0, 0u},
    };
    for (const Case& c : cases)
    {
        GAccNode node;
        node.m_rect = c.rect;
        node.m_providerID = c.providerID;
        node.m_index = c.index;
        EXPECT_EQ(node.GetHashValue(), c.expected) << c.what;
    }

    // Sums no 64-bit integer holds give one fixed value rather than an undefined conversion.
    GAccNode noIndex;
    GAccNode alsoNoIndex;
    alsoNoIndex.m_title = L"x";
    EXPECT_EQ(noIndex.GetHashValue(), alsoNoIndex.GetHashValue());
    GAccNode notANumber;
    notANumber.m_rect = GRealRect(nan, 0.0, 0.0, 0.0);
    EXPECT_EQ(notANumber.GetHashValue(), noIndex.GetHashValue());
}

TEST(AccNode, ShallowCopyCarriesEverythingButTheChildren)
{
    GAccessibleMixin handler;
    GAccNode node;
    node.m_title = L"Title";
    node.m_description = L"Description";
    node.m_help = L"Help";
    node.m_rect = GRealRect(0.5, 0.25, 2.0, 1.0);
    node.m_valueSource = GAccNode::kValueProviderAtIndex;
    node.m_providerID = 42;
    node.m_index = 7;
    node.m_value = L"value";
    node.m_pPressHandler = &handler;
    node.m_pressDescription = L"press it";
    node.m_role = GAccNode::kRoleRow;
    node.m_bReservedFlag1 = true;
    node.m_bReservedFlag2 = true;
    node.m_bSelected = true;
    node.m_bVisible = true;
    GAccNode children[3];
    for (GAccNode& child : children)
        node.m_children.push_back(&child);

    const std::unique_ptr<GAccNode> copy(node.ShallowCopy());
    EXPECT_TRUE(copy->m_children.empty());
    EXPECT_EQ(node.m_children.size(), 3u);
    EXPECT_EQ(copy->m_title, L"Title");
    EXPECT_EQ(copy->m_description, L"Description");
    EXPECT_EQ(copy->m_help, L"Help");
    EXPECT_EQ(copy->m_valueSource, GAccNode::kValueProviderAtIndex);
    EXPECT_EQ(copy->m_value, L"value");
    EXPECT_EQ(copy->m_pPressHandler, &handler);
    EXPECT_EQ(copy->m_pressDescription, L"press it");
    EXPECT_EQ(copy->m_role, GAccNode::kRoleRow);
    EXPECT_TRUE(copy->m_bReservedFlag1 && copy->m_bReservedFlag2 && copy->m_bSelected && copy->m_bVisible);
    EXPECT_TRUE(copy->IsEqualTo(&node));
}

// Counts the nodes of a tree that are deleted.
class CountedNode : public GAccNode
{
public:
    explicit CountedNode(int* deleted) : m_deleted(deleted) {}
    ~CountedNode() override { ++*m_deleted; }

private:
    int* m_deleted;
};

// An element whose tree is a root with two children, one of them listed twice.
class TreeElement : public GAccessibleMixin
{
public:
    GAccNode* AccRebuildTreeSelf() override
    {
        ++m_builds;
        if (!m_bBuildTree)
            return nullptr;
        auto* root = new CountedNode(&m_deleted);
        auto* shared = new CountedNode(&m_deleted);
        root->m_children = {shared, new CountedNode(&m_deleted), shared};
        return root;
    }
    void OSAccNewTree(GAccNode* root) override { m_handed.push_back(root); }

    bool m_bBuildTree = true;
    int m_builds = 0;
    int m_deleted = 0;
    std::vector<GAccNode*> m_handed;
};

TEST(AccessibleMixin, RebuildWithoutTreeLeavesNoRootAndStillTellsThePlatform)
{
    TreeElement element;
    element.m_bBuildTree = false;
    element.AccRebuildTree();
    EXPECT_EQ(element.GetAccRoot(), nullptr);
    ASSERT_EQ(element.m_handed.size(), 1u);
    EXPECT_EQ(element.m_handed[0], nullptr);
}

TEST(AccessibleMixin, RebuildReplacesTheWholeTreeAndTheElementFreesItsLast)
{
    int deletedAtEnd = 0;
    {
        TreeElement element;
        element.AccRebuildTree();
        GAccNode* first = element.GetAccRoot();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(element.m_handed.back(), first);
        EXPECT_EQ(element.m_deleted, 0);

        element.AccRebuildTree();
        EXPECT_EQ(element.m_deleted, 3) << "each node of the old tree once, the shared one too";
        EXPECT_NE(element.GetAccRoot(), nullptr);
        EXPECT_EQ(element.m_handed.back(), element.GetAccRoot());
        EXPECT_EQ(element.m_builds, 2);

        element.m_bBuildTree = false;
        element.AccRebuildTree();
        EXPECT_EQ(element.m_deleted, 6);
        EXPECT_EQ(element.GetAccRoot(), nullptr);

        element.m_bBuildTree = true;
        element.AccRebuildTree();
        // The counter lives in the element: watch the last tree's end through a node of our own.
        element.GetAccRoot()->m_children.push_back(new CountedNode(&deletedAtEnd));
    }
    EXPECT_EQ(deletedAtEnd, 1);
}

TEST(AccessibleMixin, DeleteTreeStopsAtANodeListedBelowItself)
{
    int deleted = 0;
    auto* root = new CountedNode(&deleted);
    auto* child = new CountedNode(&deleted);
    root->m_children = {child, nullptr};
    child->m_children = {root, child};
    GAccNode::DeleteTree(root);
    EXPECT_EQ(deleted, 2);
    GAccNode::DeleteTree(nullptr);
}

TEST(AccessibleMixin, KnowsWhichHandlersAreAlive)
{
    const GAccessibleMixin* gone = nullptr;
    {
        GAccessibleMixin handler;
        gone = &handler;
        EXPECT_TRUE(GAccessibleMixin::IsAlive(&handler));
        // The base performs nothing and builds nothing.
        handler.AccOnPressed(GAccNode());
        handler.AccRebuildTree();
        EXPECT_EQ(handler.GetAccRoot(), nullptr);
    }
    EXPECT_FALSE(GAccessibleMixin::IsAlive(gone));
    EXPECT_FALSE(GAccessibleMixin::IsAlive(nullptr));
}
}  // namespace
}  // namespace InAccNodeTest
