#include "table/GUITable.h"

#include <QRectF>

#include <memory>
#include <string>

#include "core/GUtils.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXPoints.h"
#include "gx/GXQtHandles.h"
#include "page/MCPrinting.h"
#include "page/MCView.h"
#include "table/GXDataTablePrinter.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
// The sheet the print view counts with; any sheet number gives the same content rectangle.
constexpr int kSheetForCount = 999;
using GXPoints::kPointsPerInch;
}  // namespace

unsigned long GUITable::OSEstimateNumberOfPrintedPages(GXDataTablePrinter* printer, GXDrawingContext* context,
                                                       const GRealRect& printableRect)
{
    if (printer == nullptr)
        return 0;
    // The sheets of the job itself: its paper and margins, less the footer strip, origin 0, 0.
    GRealRect content = printableRect;
    const std::unique_ptr<MCPrintInfo> info = MCPrinting::graphoniSpecificPrintInfo();
    if (info != nullptr)
    {
        const QRectF sheet = MCPrinting::imageableBoundsForPageNumber(kSheetForCount, info->userMarginBounds(),
                                                                      info->imageablePageBounds());
        if (sheet.width() > 0.0 && sheet.height() > 0.0)
            content = GRealRect(0.0, 0.0, sheet.width() / kPointsPerInch, sheet.height() / kPointsPerInch);
    }
    return printer->GetNumberOfPages(context, content);
}

bool GUITable::OSConfirmTablePrint(unsigned long sheets)
{
    if (sheets < 3)
        return true;
    const cppstring question =
        GTextUtils::StringReplace(QLBResourceStrings::StringValueForKey(L"IDSX_TABLE_PRINT_N_PAGES_APPROX"),
                                  QLBResourceStrings::StringValueForKey(L"IDSX_TABLE_PRINT_N_PAGES_SUB"),
                                  std::to_wstring(sheets));
    return GUtils::YesNo(question);
}

ETablePrintResult GUITable::OSPrintTableData(unsigned long /*sheets*/)
{
    // The print view asks for the sheet count again, for the sheets the user chose in the panel.
    auto* view = qobject_cast<MCView*>(GXQt::Widget(GetOSUIObjectPtr()));
    GXDrawingContext* context = view != nullptr ? view->checkOutDrawingContext() : nullptr;
    // A table not on show prints with a context of its own.
    std::unique_ptr<GXDrawingContext> own;
    if (context == nullptr)
    {
        own = std::make_unique<GXDrawingContext>();
        context = own.get();
    }
    const MCPrintOperation::EResult result = MCPrinting::printUsingClient(this, context);
    if (view != nullptr)
        view->checkInDrawingContext(context);
    switch (result)
    {
    case MCPrintOperation::EResult::kPrinted:
        return ETablePrintResult::kPrinted;
    case MCPrintOperation::EResult::kCancelled:
        return ETablePrintResult::kCancelled;
    case MCPrintOperation::EResult::kFailed:
        break;
    }
    return ETablePrintResult::kFailed;
}
