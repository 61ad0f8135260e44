#pragma once

#include <cstdint>
#include <vector>

#include "core/GRealRect.h"
#include "text/cppstring.h"

class GAccessibleMixin;
class GAccValueProviderMixin;

// One node of the accessibility tree a page element shows to screen readers: the texts read out,
// a role, a rectangle in the element view's logical coordinates, a value (its own text or one
// read live from a provider object), a press action and the selected and visible marks of table
// rows and columns. Built, read and written on the main thread only.
class GAccNode
{
public:
    // Roles; any other number is shown as unknown.
    static constexpr std::uint32_t kRoleUnknown = 0;
    static constexpr std::uint32_t kRoleText = 1;  // an editable text field when the value is writable
    static constexpr std::uint32_t kRoleTable = 2;
    static constexpr std::uint32_t kRoleRow = 3;
    static constexpr std::uint32_t kRoleTextField = 4;
    static constexpr std::uint32_t kRoleColumn = 5;

    // Where the value comes from; any other number gives no value.
    static constexpr std::uint32_t kValueOwn = 0;               // m_value
    static constexpr std::uint32_t kValueProvider = 1;          // the provider's whole value
    static constexpr std::uint32_t kValueProviderAtIndex = 2;  // the provider's value at m_index

    // No index within the provider; also asks a provider about its whole value.
    static constexpr std::uint64_t kNoIndex = ~std::uint64_t(0);

    GAccNode() = default;
    // Releases the child list only: who frees the child nodes is up to the tree's builder (the
    // mixin frees a whole tree, see GAccessibleMixin).
    virtual ~GAccNode() = default;

    GAccNode(const GAccNode&) = delete;
    GAccNode& operator=(const GAccNode&) = delete;

    // The value by its source, read anew each time; empty when the provider is gone.
    cppstring GetValue() const;
    // Writes through the provider when it says the value can be written; a node's own value
    // text is never written.
    void SetValue(const cppstring& value);
    bool IsValueReadWritable() const;

    // Same rectangle, provider and index; texts, role, marks and children play no part.
    bool IsEqualTo(const GAccNode* other) const;
    // Equal nodes hash alike.
    std::uint32_t GetHashValue() const;
    // A new node owned by the caller with every field of this one but the children.
    GAccNode* ShallowCopy() const;

    // The provider registered under m_providerID, or null when there is none or it is no provider.
    GAccValueProviderMixin* GetValueProvider() const;

    // Deletes root and every node below it, each once even when listed twice.
    static void DeleteTree(GAccNode* root);

    cppstring m_title;
    cppstring m_description;
    cppstring m_help;
    GRealRect m_rect;  // inches, in the coordinates of the element's view
    std::uint32_t m_valueSource = kValueOwn;
    std::uint64_t m_providerID = 0;  // object ID of a GAccValueProviderMixin
    std::uint64_t m_index = kNoIndex;
    cppstring m_value;
    std::vector<GAccNode*> m_children;
    // The element that performs the press action; null means the node has none. It does not
    // keep the element alive.
    GAccessibleMixin* m_pPressHandler = nullptr;
    cppstring m_pressDescription;
    std::uint32_t m_role = kRoleUnknown;
    // Carried by copies for the trees that set them; nothing reads them.
    bool m_bReservedFlag1 = false;
    bool m_bReservedFlag2 = false;
    bool m_bSelected = false;  // rows and columns of a table
    bool m_bVisible = false;   // rows and columns of a table
};

// A document object that supplies node values, as an extra base beside its GStdObject base;
// nodes find it by object ID. The defaults give an empty, read-only value.
class GAccValueProviderMixin
{
public:
    virtual ~GAccValueProviderMixin() = default;

    virtual cppstring AccGetValue() { return cppstring(); }
    virtual cppstring AccGetValueAtIndex(std::uint64_t index, const GAccNode& node);
    // index GAccNode::kNoIndex asks about the whole value.
    virtual bool AccIsValueSettable(std::uint64_t index);
    virtual void AccSetValue(const cppstring& value);
    virtual void AccSetValueAtIndex(const cppstring& value, std::uint64_t index);
};

// A page element that shows its structure as an accessibility tree, as an extra base beside its
// element base. It owns the tree it is handed: the root and every node below it.
class GAccessibleMixin
{
public:
    GAccessibleMixin();
    // Deletes the tree.
    virtual ~GAccessibleMixin();

    GAccessibleMixin(const GAccessibleMixin&) = delete;
    GAccessibleMixin& operator=(const GAccessibleMixin&) = delete;

    // Performs the press action of a node whose press handler is this element. The node is the
    // screen-reader bridge's copy: same rectangle, provider and index. The base does nothing.
    virtual void AccOnPressed(const GAccNode& node);
    // Builds the element's tree and answers its root (the mixin owns it from then on); the base
    // has none.
    virtual GAccNode* AccRebuildTreeSelf();
    // Receives each new root (null too) for the element's view; the base does nothing.
    virtual void OSAccNewTree(GAccNode* root);

    // Drops the tree, asks for a new one and hands it (null too) to OSAccNewTree.
    void AccRebuildTree();
    GAccNode* GetAccRoot() const { return m_pAccRoot; }

    // Whether handler is a mixin still alive. Screen readers ask the bridge's copies of nodes at
    // any time, also after the element went while its view waits for deletion.
    static bool IsAlive(const GAccessibleMixin* handler);

protected:
    GAccNode* m_pAccRoot = nullptr;
};
