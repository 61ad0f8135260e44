#pragma once

#include <iosfwd>

#include "core/EDataType.h"
#include "objects/GStdObject.h"

// Page-object markup: what a page copies to the pasteboard and reads back when pasting.
namespace PageMarkup
{
// The data kind of page-object markup (a cppstring*) handed to GPage::AcceptClipData.
inline constexpr EDataType kDataTypePageObjectsMarkup = static_cast<EDataType>(7);
// Platform: the pasteboard type the markup travels under.
inline constexpr const wchar_t* kPasteboardType_PageObjectsMarkup = L"QLB_pboardType_PageObjectsMarkup";
// Writes the data sets (whole, or only the listed objects in them) and sources named by ids,
// each section closed by its Stop tag. Every data set and data object is writable afterwards.
void CopyNonPageObjects(std::wostream* stream, const StdIDVector& ids);
}  // namespace PageMarkup
