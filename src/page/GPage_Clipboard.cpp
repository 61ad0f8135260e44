// Copy and Cut of page objects, and the page-object markup that carries them with the data sets,
// columns, function models and sources outside the page that they need.

#include <algorithm>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GDocumentFileQueries.h"
#include "data/SNonPageRefs.h"
#include "fileio/GFileIO.h"
#include "gx/GStWaitCursor.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GPage_Markup.h"
#include "page/GPage_Subordinates.h"
#include "page/GUIObject.h"
#include "text/GTextUtils.h"

namespace
{
const wchar_t* const kEndOfGUIObjects = L"End of GUIObjects";
const wchar_t* const kEndOfFunctionModels = L"End of CurveFit FunctionModels";
const wchar_t* const kEndOfDataWorldObjects = L"End of DataWorld Objects";
const wchar_t* const kEndOfSourceServerObjects = L"End of SourceServer Objects";

GUIObject* AsPageObject(GStdObject* object)
{
    auto* pageObject = dynamic_cast<GUIObject*>(object);
    GSTD_ASSERT(pageObject != nullptr);
    return pageObject;
}

// The object and everything below it at any depth.
void SetWriteOnDeep(GStdObject* object, bool writeOn)
{
    object->SetWriteOn(writeOn);
    for (GStdObject* child : object->GetChildPtrList())
        if (child)
            SetWriteOnDeep(child, writeOn);
}

// Whether id names the object or anything below it; the object named is switched on with the
// chain of its parents up to the data set.
bool SwitchOnDataObject(GStdObject* dataSet, StdIDT id)
{
    GStdObject* found = dataSet->GetDeepChildPtrByID(id);
    if (!found)
        return false;
    SetWriteOnDeep(found, true);
    for (GStdObject* parent = found->GetParent(); parent && parent != dataSet; parent = parent->GetParent())
        parent->SetWriteOn(true);
    dataSet->SetWriteOn(true);
    return true;
}

void WriteStop(std::wostream* stream, const wchar_t* text) { GFileIO::WriteLeafTag(stream, kTagStop, text); }

// The default number text of a stream: six significant digits, trailing zeros dropped.
cppstring BoundsText(const GRealRect& bounds)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(6) << bounds.left_ << L' ' << bounds.top_ << L' ' << bounds.right_ << L' ' << bounds.bottom_;
    return out.str();
}
}  // namespace

// ---- The edit commands ----

void GPage::DoEditCopy(const StdObjectPtrList& objects) { PageObjectsToClipboard(objects); }

void GPage::DoEditCut()
{
    if (GetNumSelectedUnlockedObjects() == 0)
        return;
    SelectMissingSubordinates();
    StdObjectPtrList selected;
    for (StdIDT id : GetSelectedObjectIDs())
        if (GStdObject* object = GetChildPtrByID(id))
            selected.push_back(object);
    DoEditCopy(selected);
    DoEditDelete(true);
}

void GPage::DoEditPaste()
{
    cppstring markup;
    if (!OSPageObjectsAvailableInClipboard() || !OSPageObjectsMarkupFromClipboard(&markup))
        return;
    AcceptClipData(PageMarkup::kDataTypePageObjectsMarkup, &markup);
}

// ---- Copy ----

void GPage::PageObjectsToClipboard(StdObjectPtrList objects)
{
    if (objects.empty())
        return;
    GStWaitCursor waitCursor;
    const auto count = static_cast<unsigned long>(objects.size());
    bool wantText = false;
    bool wantBitmap = false;
    for (GStdObject* object : objects)
    {
        GUIObject* pageObject = AsPageObject(object);
        if (!pageObject)
            continue;
        wantText = wantText || pageObject->IsCopyText(count);
        wantBitmap = wantBitmap || pageObject->IsCopyBitmap(count);
    }
    if (!wantText && !wantBitmap)
        wantText = wantBitmap = true;

    OSClearClipboard();
    if (wantText)
        PageObjectsTextToClipboard(objects);
    PageSubordinates::RemoveDanglingSubordinates(&objects);
    if (objects.empty())
        return;
    cppstring markup;
    PageObjectsToTextMarkup(objects, &markup);
    OSPageObjectsToClipboard(objects, markup, wantBitmap);
}

bool GPage::PageObjectsTextToClipboard(const StdObjectPtrList& objects)
{
    GStWaitCursor waitCursor;
    cppstring text;
    for (GStdObject* object : objects)
    {
        auto* pageObject = dynamic_cast<GUIObject*>(object);
        if (!pageObject)
            continue;
        if (!text.empty())
            text += L'\r';
        text += pageObject->GetSelectedTabText();
    }
    if (text.empty())
        return true;
    return GTextUtils::OSTextDataToClipboard(text, true);
}

// ---- The markup ----

void GPage::PageObjectsToTextMarkup(const StdObjectPtrList& objects, cppstring* markup)
{
    if (!GSTD_ASSERT(markup != nullptr))
        return;
    std::wostringstream out;
    GFileIO::WriteLeafTag(&out, kTagCurrentPageBounds, BoundsText(GetXBounds()));
    GFileIO::WriteLeafTag(&out, kTagFileIDString, GDocumentFileQueries::GetDocumentIDString());

    for (GStdObject* object : objects)
        if (object)
            object->WriteToXMBLStream(&out);
    WriteStop(&out, kEndOfGUIObjects);

    // A curve fit's model lives in the hidden curve-fit data set; the helper names it.
    for (GStdObject* object : objects)
    {
        if (!object || object->GetType() != kPageHelperDataCurveFitType)
            continue;
        auto* helper = dynamic_cast<GUIObject*>(object);
        GStdObject* model = helper ? GStdObject::GetStdObjectPtr(helper->GetFunctionModelID()) : nullptr;
        if (model && model->GetType() == kFunctionModelType)
            model->WriteToXMBLStream(&out);
    }
    WriteStop(&out, kEndOfFunctionModels);

    PageMarkup::CopyNonPageObjects(&out, GetAllNonPageRefIDs(objects, true));
    PageMarkup::CopyNonPageObjects(&out, GetAllNonPageRefIDs(objects, false));
    *markup = out.str();
}

StdIDVector GPage::GetAllNonPageRefIDs(const StdObjectPtrList& objects, bool owned)
{
    StdIDVector pageObjectIDs;
    for (GStdObject* object : objects)
        if (dynamic_cast<GUIObject*>(object))
            pageObjectIDs.push_back(object->GetID());
    SNonPageRefs refs;
    refs.flag = owned;
    // Every object answers, looked up at each step.
    for (StdIDT id : pageObjectIDs)
        if (GStdObject* object = GStdObject::GetStdObjectPtr(id))
            object->GetNonPageRefIDs(&refs);
    return GUtils::GetUniqueIDs(refs.ids);
}

void PageMarkup::CopyNonPageObjects(std::wostream* stream, const StdIDVector& ids)
{
    if (!GSTD_ASSERT(stream != nullptr))
        return;
    if (auto* dataWorld = dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType)))
    {
        const StdObjectPtrList children = dataWorld->GetChildPtrList();
        for (GStdObject* child : children)
        {
            if (!child || child->GetType() != kDataSetType)
                continue;
            // Only what is switched on is written: a set named itself goes whole, a set named
            // through some of its objects goes with those alone.
            SetWriteOnDeep(child, false);
            for (StdIDT id : ids)
            {
                if (id == child->GetID())
                {
                    SetWriteOnDeep(child, true);
                    break;
                }
                SwitchOnDataObject(child, id);
            }
            if (child->IsWriteOn())
                child->WriteToXMBLStream(stream);
            SetWriteOnDeep(child, true);
        }
    }
    WriteStop(stream, kEndOfDataWorldObjects);

    if (GStdObject* sourceServer = GStdObject::GetStdObjectPtr(kSourceServerType))
    {
        const StdObjectPtrList sources = sourceServer->GetChildPtrList();
        for (GStdObject* source : sources)
            if (source && std::find(ids.begin(), ids.end(), source->GetID()) != ids.end())
                source->WriteToXMBLStream(stream);
    }
    WriteStop(stream, kEndOfSourceServerObjects);
}
