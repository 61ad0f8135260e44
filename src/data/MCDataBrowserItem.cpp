#include "data/MCDataBrowserItem.h"

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"

namespace
{
const wchar_t* const kNotFound = L"Not Found";
const wchar_t* const kNoText = L"---";
const wchar_t* const kDataSetImage = L"DB_dataset";
}  // namespace

MCDataBrowserItem::MCDataBrowserItem(StdIDT id)
    : m_dataWorldID(id), m_dataWorldType(GStdObject::GetStdObjectType(id))
{
    if (m_dataWorldType != kDataSetType)
        return;
    if (const GStdObject* dataSet = GStdObject::GetStdObjectPtr(id))
        for (StdIDT childID : dataSet->GetChildIDVector())
            m_children.push_back(std::make_unique<MCDataBrowserItem>(childID));
}

MCDataBrowserItem* MCDataBrowserItem::columnItemForIndex(int index) const
{
    if (index < 0 || index >= numberOfChildren())
        return nullptr;
    return m_children[static_cast<std::size_t>(index)].get();
}

MCDataBrowserItem* MCDataBrowserItem::columnItemForID(StdIDT id) const
{
    GSTD_ASSERT(isDataSetItem());
    for (const auto& child : m_children)
        if (child->dataWorldID() == id)
            return child.get();
    return nullptr;
}

int MCDataBrowserItem::indexOfChild(const MCDataBrowserItem* child) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

cppstring MCDataBrowserItem::name() const
{
    const GStdObject* object = GStdObject::GetStdObjectPtr(m_dataWorldID);
    if (!object)
        return kNotFound;
    if (const auto* dataSet = dynamic_cast<const GDataSet*>(object))
    {
        cppstring text = dataSet->GetName();
        if (!dataSet->IsVisible())
            text += QLBResourceStrings::StringValueForKey(L"IDSX_HIDDEN");
        return text;
    }
    if (const auto* column = dynamic_cast<const GColumn*>(object))
        return column->GetName();
    // Objects that keep no name of their own (function models) show none.
    return cppstring();
}

cppstring MCDataBrowserItem::units() const
{
    const GStdObject* object = GStdObject::GetStdObjectPtr(m_dataWorldID);
    if (!object)
        return kNotFound;
    cppstring text;
    if (const auto* column = dynamic_cast<const GColumn*>(object))
        text = column->GetUnits();
    return text.empty() ? cppstring(kNoText) : text;
}

cppstring MCDataBrowserItem::info() const
{
    GStdObject* object = GStdObject::GetStdObjectPtr(m_dataWorldID);
    if (!object)
        return kNotFound;
    cppstring text;
    object->Message(GMsg::kGetInfo, &text);
    return text.empty() ? cppstring(kNoText) : text;
}

SDataBrowserImage MCDataBrowserItem::image() const
{
    SDataBrowserImage picture;
    const GStdObject* object = GStdObject::GetStdObjectPtr(m_dataWorldID);
    if (!object)
        return picture;
    if (isDataSetItem())
    {
        picture.kind = SDataBrowserImage::kNamed;
        picture.name = kDataSetImage;
    }
    else if (object->GetType() == kColumnType)
    {
        const auto* column = dynamic_cast<const GColumn*>(object);
        if (!GSTD_ASSERT(column != nullptr))
            return picture;
        picture.kind = SDataBrowserImage::kPointProtector;
        picture.style = column->GetPointProtectorStyle();
        picture.color = column->GetColor();
    }
    return picture;
}

int MCDataBrowserItem::checkedStateOfChildren() const
{
    GSTD_ASSERT(isDataSetItem());
    std::size_t on = 0;
    for (const auto& child : m_children)
        on += child->checked() ? 1 : 0;
    if (on == 0)
        return 0;
    return on == m_children.size() ? 1 : -1;
}

void MCDataBrowserItem::setChildrenChecked(bool checked)
{
    GSTD_ASSERT(isDataSetItem());
    for (const auto& child : m_children)
        child->setChecked(checked);
}
