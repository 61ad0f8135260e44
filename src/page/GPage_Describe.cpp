// What a page says about itself: its meters and graphs for the data-sharing server's clients,
// and its trace lines for debugging.

#include <algorithm>
#include <locale>
#include <sstream>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSharingNotices.h"
#include "fileio/GFileIO.h"
#include "gx/GFileIO_Colors.h"
#include "objects/GMsg.h"
#include "objects/QLBArray.h"
#include "objects/QLBValue.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "text/GCharacters.h"

namespace
{
// Reading order: higher first, then further left.
bool GUIObjectCompFunction(GUIObject* a, GUIObject* b)
{
    const GRealRect ra = a->GetXBounds();
    const GRealRect rb = b->GetXBounds();
    return ra.top_ < rb.top_ || (ra.top_ == rb.top_ && ra.left_ < rb.left_);
}

// The page objects of the IDs that describe themselves as the kind of view, in reading order.
std::vector<std::pair<GUIObject*, SViewDescription>> ViewsInReadingOrder(const StdIDVector& ids,
                                                                        SViewDescription::EKind kind)
{
    std::vector<GUIObject*> objects;
    for (const StdIDT id : ids)
    {
        auto* object = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id));
        if (object != nullptr && object->DescribeView().kind == kind)
            objects.push_back(object);
    }
    std::stable_sort(objects.begin(), objects.end(), GUIObjectCompFunction);
    std::vector<std::pair<GUIObject*, SViewDescription>> views;
    for (GUIObject* object : objects)
    {
        // A graph first drops what was deleted, so that its lists name only what still exists.
        object->ValidateObjectIDs();
        views.emplace_back(object, object->DescribeView());
    }
    return views;
}

QLBValue* Text(const cppstring& text) { return new QLBValue(text); }

// The client IDs of the listed columns, leaving out what is not a column and, unless wanted,
// the columns hidden from the view hints.
QLBArray* ColumnClientIDs(const StdIDVector& ids, bool keepHidden)
{
    auto* array = new QLBArray();
    for (const StdIDT id : ids)
    {
        const auto* column = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(id));
        if (column != nullptr && (keepHidden || !column->IsHiddenFromDataSharingViewHints()))
            array->PushBack(Text(GDataSharingNotices::ObjectIDToClientID(id)));
    }
    return array;
}
}  // namespace

QLBDictionary* GPage::BriefDescription() const
{
    auto* result = new QLBDictionary();
    // Client IDs are made as objects are visited: each meter, then its column.
    const StdIDVector meterIDs =
        GetObjectIDsByTypeVector({kPageDigitalMeterType, kPageGaugeType, kPageThermometerType});
    for (const auto& [meter, view] : ViewsInReadingOrder(meterIDs, SViewDescription::kMeterView))
    {
        const cppstring clientID = GDataSharingNotices::ObjectIDToClientID(meter->GetID());
        auto* entry = new QLBDictionary();
        entry->SetPropForKey(L"id", Text(clientID));
        entry->SetPropForKey(L"viewType", Text(L"meter"));
        entry->SetPropForKey(L"colID", Text(GDataSharingNotices::ObjectIDToClientID(view.columnID)));
        result->SetPropForKey(clientID, entry);
    }
    // Each graph, then its base column, its left-axis columns and its right-axis columns.
    for (const auto& [graph, view] :
         ViewsInReadingOrder(GetObjectIDsOfType(kPageGraphCartesianType), SViewDescription::kGraphView))
    {
        const cppstring clientID = GDataSharingNotices::ObjectIDToClientID(graph->GetID());
        auto* entry = new QLBDictionary();
        entry->SetPropForKey(L"id", Text(clientID));
        entry->SetPropForKey(L"viewType", Text(L"graph"));
        entry->SetPropForKey(L"baseMin", new QLBValue(view.baseMin));
        entry->SetPropForKey(L"baseMax", new QLBValue(view.baseMax));
        entry->SetPropForKey(L"leftTraceMin", new QLBValue(view.leftTraceMin));
        entry->SetPropForKey(L"leftTraceMax", new QLBValue(view.leftTraceMax));
        entry->SetPropForKey(L"baseColID", Text(GDataSharingNotices::ObjectIDToClientID(view.baseColumnID)));
        entry->SetPropForKey(L"title", Text(view.title));
        entry->SetPropForKey(L"connectLines", new QLBValue(view.connectLines));
        entry->SetPropForKey(L"leftTraceColIDs", ColumnClientIDs(view.leftTraceIDs, false));
        if (view.rightYAxis)
        {
            entry->SetPropForKey(L"rightTraceMin", new QLBValue(view.rightTraceMin));
            entry->SetPropForKey(L"rightTraceMax", new QLBValue(view.rightTraceMax));
            // Hidden columns stay on the right axis's list.
            entry->SetPropForKey(L"rightTraceColIDs", ColumnClientIDs(view.rightTraceIDs, true));
        }
        result->SetPropForKey(clientID, entry);
    }
    return result;
}

QLBDictionary* GPage::DetailedDescription() const { return BriefDescription(); }

void GPage::DebugTrace()
{
    GStdObject::DebugTrace();

    const GRealRect b = GetXBounds();
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << std::boolalpha;
    text << L"    Bounds: " << b.left_ << L' ' << b.top_ << L' ' << b.right_ << L' ' << b.bottom_ << kOSNewlineChar;
    text << L"    Page Number: " << GetPageNumberInDocument() << kOSNewlineChar;
    text << L"    Page color RGB: " << GFileIOColors::ConvertSColorToString(GetPageColor()) << kOSNewlineChar;
    text << L"    is background graph paper: " << IsGraphPaper() << kOSNewlineChar;
    if (IsGraphPaper())
        text << L"    Graph paper spacing: " << GetGraphPaperLineSpacing() << kOSNewlineChar;
    if (!GetTitle().empty())
        text << L"    The Title of this page is: " << GetTitle() << kOSNewlineChar;
    text << L"    m_bDisplayPageInfo is: " << IsDisplayPageInfo() << kOSNewlineChar;
    if (!GetPageInfo().empty())
        text << L"    pageInfo is:" << GetPageInfo() << kOSNewlineChar;
    text << L"    Display list size: " << GetNumObjects() << kOSNewlineChar;
    GUtils::Trace(text.str(), nullptr, nullptr, -1);

    MessageToAllChildren(GMsg::kDebugTrace, nullptr, false);
}

