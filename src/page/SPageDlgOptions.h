#pragma once

#include <cstdint>

#include "text/cppstring.h"

// The options of a page as the page dialogs show them. The colour and line colour are kept as
// the tag file's colour text, so that this record needs nothing of the drawing toolkit.
struct SPageDlgOptions
{
    cppstring title;
    cppstring pageColor;
    bool bShowPageInfo = false;
    cppstring pageInfo;
    bool bGraphPaper = false;
    double lineSpacing = 0.0;
    cppstring lineColor;
    std::uint64_t pageNumber = 0;  // shown by the add-page dialog
};

// What the add-page dialog returns: a blank page or a copy of the page on show, placed before or
// after it, with its options.
struct SAddNewPage
{
    static constexpr std::int32_t kBlankPage = 0;
    static constexpr std::int32_t kCopyOfCurrentPage = 2;

    std::int32_t choice = kBlankPage;
    SPageDlgOptions newPageOptions;
    SPageDlgOptions currentPageOptions;
    bool bInsertAfterCurrent = false;
};
