// Making new page objects on a page: from a create message, through the document's factory.

#include <memory>

#include "core/GUtils.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"

EStdObjectType GPage::PageObjectTypeForCreateMessage(GMsg::EMessage message)
{
    switch (message)
    {
    case GMsg::kCreateGraphCartesian: return kPageGraphCartesianType;
    case GMsg::kCreateTable: return kPageTableType;
    default: return static_cast<EStdObjectType>(0);
    }
}

StdIDT GPage::CreateNewUIObject(GMsg::EMessage message, void* data)
{
    const EStdObjectType type = PageObjectTypeForCreateMessage(message);
    GSTD_ASSERT(type != 0);
    const PageObjectFactory factory = GetPageObjectFactory();
    if (type == 0 || !factory)
        return 0;
    std::unique_ptr<GStdObject> made = factory(type, this);
    auto* object = dynamic_cast<GUIObject*>(made.get());
    GSTD_ASSERT(object != nullptr);
    if (object == nullptr)
        return 0;
    // The object sets itself up before the page takes it, and may refuse.
    if (object->Message(GMsg::kPageObjectCreated, data) == -1)
        return 0;
    GetChildPtrList().push_back(made.release());
    // A new object looks like the last one of its kind the user made.
    object->SetupCopyFromMostRecentlyCreated();
    const StdIDT id = object->GetID();
    object->XRefresh();

    // The data browser lists page objects' data, and the toolbars follow what the page holds.
    GMessenger::AppMessage(GMsg::kSyncDataBrowser, nullptr);
    GMessenger::DispatchMessage(kMainWindowType, GMsg::kUpdateToolbar, nullptr);
    Refresh();
    return id;
}
