// The footer line of printed sheets, built from the user's footer preferences.

#include <string>

#include "app/GApplicationBrain.h"
#include "core/GUtils.h"
#include "document/GDocument.h"
#include "page/GPage.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
using GResourceText::Text;

// Name, comment, title, number, date and file name as the switches ask; the separators are read
// afresh each time, so a change of language shows at once. An empty name, comment or file name
// keeps its separators; only an empty title is left out.
cppstring ComposeFooter(const GPreferences& prefs, const GDocument* document, const cppstring& title,
                        std::uint64_t pageNumber)
{
    const cppstring separator = Text(L"IDSX_TWOSPACES");
    cppstring footer = prefs.GetFooterName() + separator + prefs.GetFooterComment() + separator;
    if (prefs.IsShowFooterPageTitle() && !title.empty())
        footer += title + separator;
    if (prefs.IsShowFooterPageNumber())
        footer += Text(L"IDSX_LPAREN") + std::to_wstring(pageNumber) + Text(L"IDSX_RPAREN") + Text(L"IDSX_SPACE");
    if (prefs.IsShowFooterDate())
        footer += separator + GTimeUtils::OSGetCurrentStdDateTimeText();
    if (prefs.IsShowFooterFileName())
    {
        GSTD_ASSERT(document != nullptr);
        footer += separator;
        if (document != nullptr)
            footer += GTextUtils::GetFileNameWithoutExtension(document->GetFileName());
    }
    return footer;
}
}  // namespace

cppstring GApplicationBrain::GetFooterString(const GPage* page) const
{
    GSTD_ASSERT(m_pPreferences != nullptr);
    GSTD_ASSERT(page != nullptr);
    if (m_pPreferences == nullptr || page == nullptr || !m_pPreferences->IsShowFooter())
        return cppstring();
    const GDocument* document = GetDocument();
    // The page's place in the document, whatever order the sheets are printed in.
    std::uint64_t pageNumber = 0;
    if (m_pPreferences->IsShowFooterPageNumber())
    {
        GSTD_ASSERT(document != nullptr);
        if (document != nullptr)
            pageNumber = document->GetPageNumber(page->GetID());
    }
    return ComposeFooter(*m_pPreferences, document, page->GetTitle(), pageNumber);
}

cppstring GApplicationBrain::GetNumberedFooterString(std::uint64_t pageNumber, bool numberWhenFooterOff) const
{
    GSTD_ASSERT(m_pPreferences != nullptr);
    if (m_pPreferences == nullptr)
        return cppstring();
    if (!m_pPreferences->IsShowFooter())
    {
        if (!numberWhenFooterOff)
            return cppstring();
        return GTextUtils::StringReplace(Text(L"IDSX_PAGE_NUMBER"), Text(L"IDSX_PAGE_NUMBER_SUB"),
                                         std::to_wstring(pageNumber));
    }
    const GDocument* document = GetDocument();
    if (m_pPreferences->IsShowFooterPageNumber())
        GSTD_ASSERT(document != nullptr);
    const GPage* shown = document ? document->GetCurrentPage() : nullptr;
    return ComposeFooter(*m_pPreferences, document, shown ? shown->GetTitle() : cppstring(), pageNumber);
}
