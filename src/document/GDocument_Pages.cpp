#include <utility>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "document/GDocument.h"
#include "gx/GXDrawing.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GPage_Markup.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// The document's side of its pages: the page list (its own children), the page on show, adding
// and deleting pages and the page selector's texts.


GPage* GDocument::GetPageByIndex(std::uint64_t index) const
{
    const std::uint64_t count = GetNumPages();
    if (count == 0)
        return nullptr;
    if (index >= count)
        index = 0;
    return dynamic_cast<GPage*>(GetChildPtrByIndex(index));
}

std::uint64_t GDocument::GetPageNumber(StdIDT pageID) const
{
    const long index = GetChildIndex(pageID);
    if (index < 0)
        return GetNumPages() + 1;
    return static_cast<std::uint64_t>(index) + 1;
}

std::unique_ptr<GPage> GDocument::CreatePage()
{
    auto page = std::make_unique<GPage>(this);
    // The page takes the size the window has for a page, keeping its top-left corner.
    GRealRect bounds = page->GetXBounds();
    const SRealPoint size = GXDrawing::OSGetAvailableLogicalPageSize();
    bounds.SetSize(size.x, size.y);
    page->SetXBounds(bounds);
    return page;
}

void GDocument::CreateDummyFirstPage()
{
    std::unique_ptr<GPage> page = CreatePage();
    GPage* shown = page.get();
    InsertObject(page.release(), 0, true);
    m_CurrentPageIndex = GetNumPages() - 1;
    shown->Show();
}

void GDocument::SetCurrentPageIndex(std::uint64_t index, bool notify)
{
    if (index == kNoPage || index >= GetNumPages())
        return;
    if (!notify)
    {
        m_CurrentPageIndex = index;
        return;
    }
    GMessenger::AppMessage(GMsg::kRecordReplayPosition, nullptr);
    GMessenger::AppMessage(GMsg::kEndLocalEdit, nullptr);
    GPage* old = GetCurrentPage();
    GPage* next = GetPageByIndex(index);
    if (GSTD_ASSERT(old != nullptr))
        old->Hide();
    if (GSTD_ASSERT(next != nullptr))
        next->Show();
    m_CurrentPageIndex = index;
    GMessenger::AppMessage(GMsg::kCurrentPageChanged, next);
    GMessenger::AppMessage(GMsg::kUpdateToolbar, nullptr);
}

void GDocument::NextPage() { SetCurrentPageIndex(m_CurrentPageIndex + 1, true); }

void GDocument::PreviousPage() { SetCurrentPageIndex(m_CurrentPageIndex - 1, true); }

void GDocument::DoGoToPage(const std::int32_t* index)
{
    if (index == nullptr)
        return;
    // Widened with its sign: a negative index is all bits set or beyond, and changes nothing.
    SetCurrentPageIndex(static_cast<std::uint64_t>(static_cast<std::int64_t>(*index)), true);
}

void GDocument::AddNewPage()
{
    GPage* current = GetCurrentPage();
    if (!GSTD_ASSERT(current != nullptr))
        return;
    SAddNewPage request;
    request.choice = SAddNewPage::kBlankPage;
    request.bInsertAfterCurrent = true;
    request.newPageOptions = GPage::GetDefaultSPageDlgOptions();
    request.currentPageOptions = current->GetSPageDlgOptions();
    request.newPageOptions.pageNumber = m_CurrentPageIndex + 2;
    request.currentPageOptions.pageNumber = m_CurrentPageIndex + 1;
    const AddPageDialog& dialog = GHook<GDocument::SAddPageDialog>::Get().run;
    if (!dialog)
    {
        GSTD_TRACE(L"*** Method/Function Not Implemented");
        return;
    }
    if (!dialog(&request))
        return;
    InsertNewPage(request);
}

void GDocument::InsertNewPage(const SAddNewPage& request)
{
    GPage* current = GetCurrentPage();
    if (!GSTD_ASSERT(current != nullptr))
        return;
    GUtils::WriteToLog(L"Add New Page", __FILE__, "InsertNewPage", __LINE__);
    GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_NEWPAGE"), true, false);
    current->Hide();
    std::unique_ptr<GPage> made = CreatePage();
    made->SetSPageDlgOptions(request.newPageOptions);
    const std::uint64_t oldIndex = static_cast<std::uint64_t>(GetChildIndex(current->GetID()));
    GPage* page = made.release();
    InsertObject(page, current->GetID(), request.bInsertAfterCurrent);
    // The page on show moved when the new one went before it: it is hidden already.
    m_CurrentPageIndex = static_cast<std::uint64_t>(GetChildIndex(current->GetID()));
    const std::uint64_t newIndex = request.bInsertAfterCurrent ? oldIndex + 1 : oldIndex;
    SetCurrentPageIndex(newIndex, true);
    if (request.choice == SAddNewPage::kCopyOfCurrentPage)
    {
        // The copy takes the old page's objects through their markup, as a paste would; the old
        // page's objects stay selected.
        current->SelectAll(true);
        const StdObjectPtrList objects = current->GetListOfSelected(static_cast<EStdObjectType>(0));
        if (!objects.empty())
        {
            cppstring markup;
            current->PageObjectsToTextMarkup(objects, &markup);
            page->AcceptClipData(PageMarkup::kDataTypePageObjectsMarkup, &markup);
        }
    }
    GMessenger::AppMessage(GMsg::kUpdateToolbar, nullptr);
}

void GDocument::DoDeleteCurrentPage()
{
    // The last page stays; there is no question, since the step can be undone.
    if (GetNumPages() < 2)
        return;
    GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_DELETEPAGE"), true, false);
    const std::uint64_t oldIndex = m_CurrentPageIndex;
    const std::uint64_t newIndex = oldIndex == 0 ? 0 : oldIndex - 1;
    if (!GSTD_ASSERT(oldIndex < GetNumPages()))
        return;
    GPage* page = dynamic_cast<GPage*>(GetChildPtrByIndex(oldIndex));
    if (!GSTD_ASSERT(page != nullptr))
        return;
    GStdObject::DeleteObject(this, page->GetID());
    SetCurrentPageIndex(newIndex, true);
    GMessenger::DispatchMessage(kMainWindowType, GMsg::kUpdateToolbar, nullptr);
}

cppstring GDocument::GetPageDisplayString(std::uint64_t index) const
{
    const GPage* page = GetPageByIndex(index);
    if (page == nullptr)
        return cppstring();
    const cppstring number = GTextUtils::Size_tToCPPString(static_cast<std::size_t>(index + 1));
    const cppstring numberMarker = QLBResourceStrings::StringValueForKey(L"IDSX_PAGE_NUMBER_SUB");
    const cppstring title = page->GetTitle();
    if (!title.empty())
    {
        cppstring text = QLBResourceStrings::StringValueForKey(L"IDSX_NONEMPTY_PAGE");
        text = GTextUtils::StringReplace(text, numberMarker, number);
        return GTextUtils::StringReplace(text, QLBResourceStrings::StringValueForKey(L"IDSX_PAGE_TITLE_SUB"), title);
    }
    return GTextUtils::StringReplace(QLBResourceStrings::StringValueForKey(L"IDSX_EMPTY_PAGE"), numberMarker, number);
}

StdIDVector GDocument::GetDeepOfType(EStdObjectType type) const
{
    StdIDVector ids;
    for (std::uint64_t i = 0; i < GetNumPages(); ++i)
    {
        if (const GPage* page = dynamic_cast<const GPage*>(GetChildPtrByIndex(i)))
        {
            const StdIDVector onPage = page->GetObjectIDsOfType(type);
            ids.insert(ids.end(), onPage.begin(), onPage.end());
        }
    }
    return ids;
}

void GDocument::DeleteGUIObjects(const StdIDVector& ids)
{
    const StdObjectPtrVector pages(GetChildPtrList().begin(), GetChildPtrList().end());
    for (GStdObject* child : pages)
    {
        auto* page = dynamic_cast<GPage*>(child);
        if (GSTD_ASSERT(page != nullptr))
            page->DeleteGUIObjects(ids);
    }
}
