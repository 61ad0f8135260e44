#include "page/GXAccessible.h"

#include <unordered_set>

#include "objects/GStdObject.h"

namespace
{
// The mixins alive now; the main thread's only.
std::unordered_set<const GAccessibleMixin*>& LiveMixins()
{
    static std::unordered_set<const GAccessibleMixin*> live;
    return live;
}

// The hash of a sum a 64-bit integer cannot hold (the index "none" gives one): any fixed value
// will do, and converting such a double to an integer would be undefined.
constexpr std::uint32_t kOutOfRangeHash = 0;
}  // namespace

// ---- GAccNode ----

GAccValueProviderMixin* GAccNode::GetValueProvider() const
{
    return dynamic_cast<GAccValueProviderMixin*>(GStdObject::GetStdObjectPtr(m_providerID));
}

cppstring GAccNode::GetValue() const
{
    switch (m_valueSource)
    {
        case kValueOwn:
            return m_value;
        case kValueProvider:
            if (GAccValueProviderMixin* provider = GetValueProvider())
                return provider->AccGetValue();
            break;
        case kValueProviderAtIndex:
            if (GAccValueProviderMixin* provider = GetValueProvider())
                return provider->AccGetValueAtIndex(m_index, *this);
            break;
        default:
            break;
    }
    return cppstring();
}

void GAccNode::SetValue(const cppstring& value)
{
    if (m_valueSource != kValueProvider && m_valueSource != kValueProviderAtIndex)
        return;
    GAccValueProviderMixin* provider = GetValueProvider();
    if (!provider)
        return;
    if (m_valueSource == kValueProvider)
    {
        if (provider->AccIsValueSettable(kNoIndex))
            provider->AccSetValue(value);
    }
    else if (provider->AccIsValueSettable(m_index))
    {
        provider->AccSetValueAtIndex(value, m_index);
    }
}

bool GAccNode::IsValueReadWritable() const
{
    if (m_valueSource != kValueProvider && m_valueSource != kValueProviderAtIndex)
        return false;
    GAccValueProviderMixin* provider = GetValueProvider();
    if (!provider)
        return false;
    return provider->AccIsValueSettable(m_valueSource == kValueProvider ? kNoIndex : m_index);
}

bool GAccNode::IsEqualTo(const GAccNode* other) const
{
    if (!other)
        return false;
    return m_rect.left_ == other->m_rect.left_ && m_rect.top_ == other->m_rect.top_ &&
           m_rect.right_ == other->m_rect.right_ && m_rect.bottom_ == other->m_rect.bottom_ &&
           m_providerID == other->m_providerID && m_index == other->m_index;
}

std::uint32_t GAccNode::GetHashValue() const
{
    const double sum = m_rect.left_ + 2.0 * m_rect.top_ + 4.0 * m_rect.right_ + 8.0 * m_rect.bottom_ +
                       static_cast<double>(m_providerID << 4) + static_cast<double>(m_index << 5);
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (!(sum >= -kTwoTo63 && sum < kTwoTo63))  // NaN fails too
        return kOutOfRangeHash;
    const auto whole = static_cast<std::int64_t>(sum);  // toward zero
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole));
}

GAccNode* GAccNode::ShallowCopy() const
{
    auto* copy = new GAccNode;
    copy->m_title = m_title;
    copy->m_description = m_description;
    copy->m_help = m_help;
    copy->m_rect = m_rect;
    copy->m_valueSource = m_valueSource;
    copy->m_providerID = m_providerID;
    copy->m_index = m_index;
    copy->m_value = m_value;
    copy->m_pPressHandler = m_pPressHandler;
    copy->m_pressDescription = m_pressDescription;
    copy->m_role = m_role;
    copy->m_bReservedFlag1 = m_bReservedFlag1;
    copy->m_bReservedFlag2 = m_bReservedFlag2;
    copy->m_bSelected = m_bSelected;
    copy->m_bVisible = m_bVisible;
    return copy;
}

void GAccNode::DeleteTree(GAccNode* root)
{
    if (!root)
        return;
    // Gather first: a node listed under two parents (or under itself) must go only once.
    std::unordered_set<GAccNode*> seen{root};
    std::vector<GAccNode*> pending{root};
    for (std::size_t i = 0; i < pending.size(); ++i)
        for (GAccNode* child : pending[i]->m_children)
            if (child && seen.insert(child).second)
                pending.push_back(child);
    for (GAccNode* node : pending)
        delete node;
}

// ---- GAccValueProviderMixin ----

cppstring GAccValueProviderMixin::AccGetValueAtIndex(std::uint64_t, const GAccNode&) { return cppstring(); }

bool GAccValueProviderMixin::AccIsValueSettable(std::uint64_t) { return false; }

void GAccValueProviderMixin::AccSetValue(const cppstring&) {}

void GAccValueProviderMixin::AccSetValueAtIndex(const cppstring&, std::uint64_t) {}

// ---- GAccessibleMixin ----

GAccessibleMixin::GAccessibleMixin() { LiveMixins().insert(this); }

GAccessibleMixin::~GAccessibleMixin()
{
    LiveMixins().erase(this);
    GAccNode::DeleteTree(m_pAccRoot);
}

void GAccessibleMixin::AccOnPressed(const GAccNode&) {}

GAccNode* GAccessibleMixin::AccRebuildTreeSelf() { return nullptr; }

void GAccessibleMixin::AccRebuildTree()
{
    GAccNode::DeleteTree(m_pAccRoot);
    m_pAccRoot = nullptr;
    m_pAccRoot = AccRebuildTreeSelf();
    OSAccNewTree(m_pAccRoot);
}

bool GAccessibleMixin::IsAlive(const GAccessibleMixin* handler)
{
    return handler && LiveMixins().count(handler) != 0;
}
