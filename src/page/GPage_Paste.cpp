// Pasting page-object markup into a page, dropping data objects on it, and which kinds of data
// the page takes.
//
// Markup on the pasteboard is outside input: any program may put our type there. The reader
// takes from each section only the tags our writer puts in it (page objects and groups in the
// object section, function models, data sets, sources) and passes over anything else, so a
// foreign markup cannot change the page's own settings, move the replay window or add pages.

#include <cmath>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GDocumentFileQueries.h"
#include "data/GUtils_DataObjects.h"
#include "fileio/GFileIO.h"
#include "gx/GStWaitCursor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GPage_Markup.h"
#include "page/GUIObject.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
// Duplicate-ID tracking tags every object of the application; it must end whichever way the
// reading ends, or every later read would take the whole application for pasted.
class DuplicateIDTracking
{
public:
    DuplicateIDTracking() { GStdObject::StartDuplicateIDTracking(); }
    ~DuplicateIDTracking()
    {
        try
        {
            End();
        }
        catch (...)
        {
        }
    }
    DuplicateIDTracking(const DuplicateIDTracking&) = delete;
    DuplicateIDTracking& operator=(const DuplicateIDTracking&) = delete;
    void End()
    {
        if (!m_bOn)
            return;
        m_bOn = false;
        GStdObject::EndDuplicateIDTracking();
    }

private:
    bool m_bOn = true;
};

// Reads the elements of one section up to its Stop tag or the end of the input. take consumes an
// element it accepts and answers true; every other element is passed over whole, stray end tags
// are ignored. first is a tag already read that belongs to the section.
template <typename Take>
void ReadSection(GFileIO& reader, std::optional<ETagType> first, Take take)
{
    for (ETagType tag = first ? *first : reader.GetNextTag(); tag != kEndOfStream; tag = reader.GetNextTag())
    {
        if (tag == kTagStop)
        {
            reader.GetTagContent(tag);
            return;
        }
        if (tag == kEndTag)
            continue;
        if (!take(tag))
            reader.FlushTag(tag);
    }
}

// Four numbers, left, top, right and bottom; what cannot be read stays 0.
GRealRect RectOf(const cppstring& text)
{
    std::wistringstream fields(text);
    cppstring left, top, right, bottom;
    fields >> left >> top >> right >> bottom;
    GRealRect rect(GTextUtils::CPPStringToReal(left), GTextUtils::CPPStringToReal(top),
                   GTextUtils::CPPStringToReal(right), GTextUtils::CPPStringToReal(bottom));
    // Not-a-number or endless bounds would spread through the fitting of the pasted objects.
    if (!std::isfinite(rect.left_) || !std::isfinite(rect.top_) || !std::isfinite(rect.right_) ||
        !std::isfinite(rect.bottom_))
        return GRealRect();
    return rect;
}

bool IsSourceTag(ETagType tag)
{
    return tag == kTagCalcColumnSource2 || tag == kTagCalcColumnSource || tag == kTagHistogramSource ||
           tag == kTagFFTSource;
}

// The untagged objects below root (root itself when untagged), appended each once.
void CollectUntagged(GStdObject* root, StdIDVector* ids, std::unordered_set<StdIDT>* seen)
{
    StdObjectPtrVector found;
    root->MessageToUnTaggedChildren(GMsg::kCollectUntaggedObjects, &found);
    for (GStdObject* object : found)
        if (object && seen->insert(object->GetID()).second)
            ids->push_back(object->GetID());
}
}  // namespace

// ---- What the page takes ----

bool GPage::CanAcceptDataType(EDataType type, const SRealPoint&)
{
    switch (static_cast<int>(type))
    {
    case 0:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
        return true;
    default:
        return false;
    }
}

bool GPage::ObjectCanAcceptDataType(StdIDT id, EDataType type, const SRealPoint& where)
{
    if (id == 0)
        return false;
    if (id == GetID())
        return CanAcceptDataType(type, where);
    auto* object = dynamic_cast<GUIObject*>(GetDeepChildPtrByID(id));
    return object != nullptr && object->CanAcceptDataType(type, where);
}

StdIDVector GPage::GetTaggedOrUntaggedObjects(bool tagged) const
{
    StdIDVector ids;
    for (StdIDT id : GetObjectIDsOfType(static_cast<EStdObjectType>(0)))
        if (const GStdObject* object = GetChildPtrByID(id); object && object->IsTagged() == tagged)
            ids.push_back(id);
    return ids;
}

// ---- Paste ----

bool GPage::AcceptClipData(EDataType type, void* data)
{
    GStWaitCursor waitCursor;
    const auto* markup = static_cast<const cppstring*>(data);
    if (type != PageMarkup::kDataTypePageObjectsMarkup || markup == nullptr || markup->empty())
        return false;

    GStdObject* application = GMessenger::GetApplicationObject();
    auto* dataWorld = dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
    GStdObject* document = GStdObject::GetStdObjectPtr(kDocumentType);
    GStdObject* sourceServer = GStdObject::GetStdObjectPtr(kSourceServerType);
    if (!GSTD_ASSERT(application != nullptr && dataWorld != nullptr && document != nullptr && sourceServer != nullptr))
        return false;

    GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_ACCEPTCLIPDATA"), true,
                                              false);

    std::wistringstream in(*markup);
    GFileIO reader(&in, 0, cppstring());

    // The two leading tags; anything else in their place starts the object section.
    GRealRect sourceBounds;
    ETagType tag = reader.GetNextTag();
    if (tag == kTagCurrentPageBounds)
    {
        sourceBounds = RectOf(reader.GetTagContent(tag));
        tag = reader.GetNextTag();
    }
    bool fromOtherDocument = false;
    if (tag == kTagFileIDString)
    {
        fromOtherDocument = reader.GetTagContent(tag) != GDocumentFileQueries::GetDocumentIDString();
        tag = reader.GetNextTag();
    }
    if (fromOtherDocument)
        dataWorld->DeleteEmptyAutoCreatedDataSets();

    const StdIDT pageID = GetID();
    StdIDVector nonPageIDs;
    StdIDVector pastedIDs;
    {
        DuplicateIDTracking tracking;

        // Page objects, and groups of them; nothing of the page itself.
        ReadSection(reader, tag, [this, &reader](ETagType element) {
            if (element == kTagPageGroup)
            {
                ReadPageGroup(&reader);
                return true;
            }
            const EStdObjectType objectType = PageObjectTypeForTag(element);
            return objectType != 0 && CreateGUIObjectFromFile(objectType, &reader) != nullptr;
        });

        // The function models of curve fits, into the hidden data set that holds them.
        GDataSet* curveFits = GDataSet::GetOrCreateCurveFitDataSet();
        ReadSection(reader, std::nullopt, [curveFits, &reader](ETagType element) {
            return curveFits != nullptr && element == kTagFunctionModel && curveFits->ProcessTag(&reader, element);
        });
        if (curveFits != nullptr && curveFits->GetChildPtrList().empty())
        {
            // The hidden set is no data set the user may delete, so the world's deletion by name
            // passes it over: it goes here, or every paste would leave one behind.
            const StdIDT curveFitsID = curveFits->GetID();
            dataWorld->DeleteDataSet(curveFits->GetName(), false);
            if (dataWorld->GetChildPtrByID(curveFitsID) != nullptr)
            {
                GStdObject::DeleteObject(dataWorld, curveFitsID);
                GDataWorld::InvalidateLookups();
            }
        }

        // Kept blocks of kinds without a class of their own have no place to fit.
        StdIDVector pasted;
        for (StdIDT id : GetTaggedOrUntaggedObjects(false))
            if (dynamic_cast<GUIObject*>(GetChildPtrByID(id)))
                pasted.push_back(id);
        if (!(GetXBounds() == sourceBounds))
            FitObjectsIntoPossibleResizedWindow(sourceBounds, pasted);
        ResetIdenticalBounds();

        Message(GMsg::kDeselectAll, nullptr);
        MessageToUnTaggedChildren(GMsg::kSelectObject, nullptr);

        const auto readDataSets = [&reader, document] {
            ReadSection(reader, std::nullopt, [&reader, document](ETagType element) {
                return element == kTagDataSet && document->ProcessTag(&reader, element);
            });
        };
        const auto readSources = [&reader, sourceServer] {
            ReadSection(reader, std::nullopt, [&reader, sourceServer](ETagType element) {
                return IsSourceTag(element) && sourceServer->ProcessTag(&reader, element);
            });
        };
        std::unordered_set<StdIDT> seen;
        readDataSets();
        // The pasted objects' views follow the page's order, and the page shows them.
        OSFinishLayering();
        Refresh();
        readSources();
        CollectUntagged(dataWorld, &nonPageIDs, &seen);
        CollectUntagged(sourceServer, &nonPageIDs, &seen);
        // Within one document the pasted objects go on showing the data that is there.
        if (fromOtherDocument)
        {
            readDataSets();
            readSources();
            CollectUntagged(dataWorld, &nonPageIDs, &seen);
            CollectUntagged(sourceServer, &nonPageIDs, &seen);
        }

        std::unordered_set<StdIDT> seenPageSide;
        CollectUntagged(document, &pastedIDs, &seenPageSide);
        tracking.End();
    }

    for (StdIDT id : pastedIDs)
        GMessenger::DispatchMessage(id, GMsg::kObjectPasted, nullptr);
    dataWorld->CleanupAfterPaste();
    if (!nonPageIDs.empty())
        GMessenger::AppMessage(GMsg::kNewDataObjects, &nonPageIDs);
    GMessenger::PostAsyncMessage(pastedIDs, GMsg::kConstrainToPage, __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(pastedIDs, GMsg::kRefreshHelpers, __FILE__, __func__, __LINE__);
    // The page itself may only have been read into, never replaced.
    GSTD_ASSERT(GStdObject::GetStdObjectPtr(pageID) == this);
    return true;
}

// ---- Drop ----

bool GPage::AcceptDragData(EDataType type, void* data, const SRealPoint& where)
{
    if (type != kDataTypeDataObjects || data == nullptr)
        return false;
    const auto factory = GHook<SPageObjectFactory>::Get().make;
    if (!factory)
        return false;
    GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_DRAGANDDROP"), false,
                                              false);
    SelectAll(false);
    std::unique_ptr<GStdObject> made = factory(kPageTableType, this);
    auto* table = dynamic_cast<GUIObject*>(made.get());
    if (!GSTD_ASSERT(table != nullptr && table->GetType() == kPageTableType))
        return false;
    table->Message(GMsg::kSelectObject, nullptr);
    GetChildPtrList().push_back(made.release());

    // The table takes the objects that still exist, under their present IDs.
    StdIDVector dropped = *static_cast<const StdIDVector*>(data);
    StdIDVector ids = GUtilsDataObjects::ResolveIDVector(&dropped);
    const bool added = table->AcceptDragData(type, &ids, where);

    GRealRect bounds = table->GetXBounds();
    const double width = bounds.Width();
    const double height = bounds.Height();
    bounds = GRealRect(where.x, where.y, where.x + width, where.y + height);
    table->SetXBounds(bounds.FitRectInsideRect(GetXBounds()));
    table->Refresh();
    return added;
}


