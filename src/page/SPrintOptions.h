#pragma once

#include "text/cppstring.h"

// The print options the print-options dialog edits and the preferences keep. Made empty and off;
// the preferences give a new record its defaults.
struct SPrintOptions
{
    bool m_bAlwaysShowDialog = false;
    bool m_bShowFooter = false;
    cppstring m_sFooterName;
    cppstring m_sFooterComment;
    bool m_bFooterDate = false;
    bool m_bFooterPageTitle = false;
    bool m_bFooterPageNumber = false;
    bool m_bFooterFileName = false;
    bool m_bPrintGridLinesBlack = false;
    bool m_bPrintRainbow = false;
};
