#include "page/GPage.h"

#include "objects/GMsg.h"

GPage::GPage(GStdObject* parent) : GStdObject(kPageType, parent), m_options(GetDefaultSPageDlgOptions()) {}

SPageDlgOptions GPage::GetDefaultSPageDlgOptions()
{
    SPageDlgOptions options;
    options.pageColor = L"65535 65535 65535";
    options.lineColor = L"0 0 0";
    return options;
}

StdIDVector GPage::GetObjectIDsOfType(EStdObjectType type) const { return GetChildIDVectorByType(type); }

void GPage::DeleteGUIObjects(const StdIDVector& ids)
{
    for (const StdIDT id : ids)
    {
        // Only the page's own objects: a helper under a graph belongs to its graph.
        if (GetChildPtrByID(id) != nullptr)
            GStdObject::DeleteObject(this, id);
    }
}
