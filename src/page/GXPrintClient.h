#pragma once

#include "core/GRealRect.h"
#include "text/cppstring.h"

class GXDrawingContext;

// An object that lays itself out on printed sheets: the print job asks how many sheets it needs
// for a sheet's content rectangle, then has it draw each sheet. Rectangles are logical (inches).
class GXPrintClient
{
public:
    virtual ~GXPrintClient() = default;

    virtual unsigned long XPrGetNumberOfPages(GXDrawingContext* context, const GRealRect& contentRect) = 0;
    // Sheets count from 1.
    virtual void XPrDrawPage(unsigned long pageNumber, GXDrawingContext* context, const GRealRect& contentRect) = 0;
    // The footer line of the sheet; none unless the client has one.
    virtual cppstring XPrGetFooterString(unsigned long /*pageNumber*/) { return cppstring(); }
};
