#include "table/GUITable.h"

#include "core/GUtils.h"
#include "gx/GDrawing.h"
#include "gx/GXDrawingContext.h"
#include "page/GPage.h"
#include "page/GPrintServices.h"
#include "table/GXDataTablePrinter.h"
#include "text/QLBResourceStrings.h"

namespace
{
// Puts the context back as it was on every way out of a print request.
class StContextState
{
public:
    explicit StContextState(GXDrawingContext* context) : m_context(context) { m_context->Save(); }
    ~StContextState() { m_context->Restore(); }
    StContextState(const StContextState&) = delete;
    StContextState& operator=(const StContextState&) = delete;

private:
    GXDrawingContext* m_context;
};

// The context readied for the printer: its resolution and destination, and the printable page
// mapped onto the printer's pixels when the printer's geometry is known.
void PrepareForPrinter(GXDrawingContext* context)
{
    context->SetDPI(static_cast<long>(GDrawing::GetPrinterDPI()));
    context->SetRenderDestination(kRenderToPrinter);
    const GRealRect logical = GDrawing::GetRealPrinterRect();
    const GDeviceRect pixels = GDrawing::GetPixelPrinterRect();
    const GRealRect device(static_cast<double>(pixels.left_), static_cast<double>(pixels.top_),
                           static_cast<double>(pixels.Width()), static_cast<double>(pixels.Height()));
    if (logical.Width() > 0.0 && logical.Height() > 0.0 && device.Width() > 0.0 && device.Height() > 0.0)
        context->SetTransformation(logical, device);
}
}  // namespace

ETablePrintResult GUITable::PrintTableData()
{
    m_tablePrinter = std::make_unique<GXDataTablePrinter>(this);
    GPage* page = CurrentPage();
    if (page == nullptr)
        page = GetPage();
    // A table on no page with a context still measures its texts with one of its own.
    GXDrawingContext ownContext;
    GXDrawingContext* context = page != nullptr && page->GetXDrawingContextPtr() != nullptr
                                    ? page->GetXDrawingContextPtr()
                                    : &ownContext;
    ETablePrintResult result = ETablePrintResult::kNothingToPrint;
    {
        StContextState restore(context);
        PrepareForPrinter(context);
        const unsigned long sheets =
            OSEstimateNumberOfPrintedPages(m_tablePrinter.get(), context, GDrawing::GetRealPrinterRect());
        if (sheets == 0)
        {
            GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_NO_DATA_FOR_TABLE"));
        }
        else
        {
            context->SetDrawingToScreen(true);
            if (OSConfirmTablePrint(sheets))
            {
                context->SetRenderDestination(kRenderToPrinter);
                result = OSPrintTableData(sheets);
            }
            else
            {
                result = ETablePrintResult::kDeclined;
            }
        }
    }
    Refresh();
    m_tablePrinter.reset();
    return result;
}

unsigned long GUITable::XPrGetNumberOfPages(GXDrawingContext* context, const GRealRect& contentRect)
{
    if (!GSTD_ASSERT(m_tablePrinter != nullptr))
        return 0;
    return m_tablePrinter->GetNumberOfPages(context, contentRect);
}

void GUITable::XPrDrawPage(unsigned long pageNumber, GXDrawingContext* context, const GRealRect& contentRect)
{
    if (!GSTD_ASSERT(m_tablePrinter != nullptr))
        return;
    m_tablePrinter->XDrawPage(pageNumber, context, contentRect);
}

cppstring GUITable::XPrGetFooterString(unsigned long pageNumber)
{
    return GPrintServices::GetNumberedFooterString(pageNumber, false);
}
