#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "text/GDeviceRect.h"
#include "core/GRealRect.h"
#include "text/GXGeometry.h"
#include "text/SDevicePoint.h"
#include "core/SRealPoint.h"
#include "gx/GFontSpec.h"
#include "gx/GXDrawing.h"
#include "text/cppstring.h"

// A line thickness in monitor pixels.
using EThickness = std::int32_t;

// The program-wide page geometry: monitor and printer resolutions, the screen, the main window's
// page area, the printable area and paper, their page offsets, and the conversions between
// logical inches and client or printer pixels. Also the default font. Static members only.
class GDrawing
{
public:
    GDrawing() = delete;

    static double gMonitorDPI;
    static double gPrinterDPI;
    static double gClientConverter;
    static double gPrinterConverter;
    static std::int32_t gClientPageXOffset;
    static std::int32_t gClientPageYOffset;
    static std::int32_t gPrinterPageXOffset;
    static std::int32_t gPrinterPageYOffset;
    static double gArrowThickness;
    static GDeviceRect gPixelMonitorRect;
    static GDeviceRect gPixelScreenRect;
    static GDeviceRect gPixelMaxClientRect;
    static GRealRect gRealMaxClientRect;
    static GDeviceRect gPixelPrinterRect;
    static GDeviceRect gPixelPaperRect;
    static GRealRect gRealPrinterRect;
    static GRealRect gRealPaperRect;
    static std::array<double, 4> gRealMarginSizes;

    // ---- Initialisation ----
    static void Initialize();
    static void InitializeClient();
    static void SetClientDefaults();
    static void OSInitializeClient();
    static void UpdateClientConversion();
    // The print information plays no part: a US Letter page at 72 per inch is assumed.
    static void InitializePrinter(void* printInfo);
    static void SetPrinterDefaults();
    static void OSInitializePrinter(void* printInfo);
    static void UpdatePrinterConversion();
    // Puts every value back as it is before any initialisation (tests start from there).
    static void ResetToInitialValues();

    // ---- Accessors ----
    static double GetMonitorDPI() { return gMonitorDPI; }
    static double GetPrinterDPI() { return gPrinterDPI; }
    static double GetArrowThickness() { return gArrowThickness; }
    static GDeviceRect GetPixelMonitorRect() { return gPixelMonitorRect; }
    static GDeviceRect GetPixelPrinterRect() { return gPixelPrinterRect; }
    static GRealRect GetRealPrinterRect() { return gRealPrinterRect; }
    static GDeviceRect GetPixelScreenRect() { return OSGetPixelScreenRect(); }
    static GRealRect GetRealMaxClientRect() { return ConvertClientRectToReal(gPixelMaxClientRect); }
    static void SetClientPageXOffset(int offset) { gClientPageXOffset = offset; }
    static void SetClientPageYOffset(int offset) { gClientPageYOffset = offset; }
    static double GetMonitorPixelSize();
    static double GetPrinterPixelSize();
    static double GetMainWindowScaleFactor();

    // ---- Client conversions ----
    static GDeviceRect ConvertRealPageRectToClient(GRealRect rect);
    static SDevicePoint ConvertRealPagePointToClient(SRealPoint point);
    static std::int64_t ConvertRealPageDimensionToClient(double dimension, bool horizontal);
    static std::int64_t ConvertRealPagePositionToClient(double position, bool horizontal);
    static GRealRect ConvertClientRectToReal(GDeviceRect rect);
    static SRealPoint ConvertClientPointToReal(SDevicePoint point);
    static double ConvertClientDimensionToReal(long dimension, bool horizontal);
    static double ConvertClientPositionToReal(long position, bool horizontal);

    // ---- Printer conversions ----
    static GDeviceRect ConvertRealPageRectToPrinter(GRealRect rect);
    static SDevicePoint ConvertRealPagePointToPrinter(SRealPoint point);
    static std::int64_t ConvertRealPageDimensionToPrinter(double dimension, bool horizontal);
    static std::int64_t ConvertRealPagePositionToPrinter(double position, bool horizontal);
    static GRealRect ConvertPrinterRectToReal(GDeviceRect rect);
    static SRealPoint ConvertPrinterPointToReal(SDevicePoint point);
    static double ConvertPrinterDimensionToReal(long dimension, bool horizontal);
    static double ConvertPrinterPositionToReal(long position, bool horizontal);

    // ---- Either, by the last flag (true: printer) ----
    static GDeviceRect ConvertRealPageRectToDevice(GRealRect rect, bool printer);
    static SDevicePoint ConvertRealPagePointToDevice(SRealPoint point, bool printer);
    static SRealPoint ConvertDevicePointToPage(SDevicePoint point, bool printer);
    static GRealRect ConvertDeviceRectToReal(GDeviceRect rect, bool printer);
    static std::int64_t ConvertRealPageDimensionToDevice(double dimension, bool horizontal, bool printer);
    static std::int64_t ConvertRealPagePositionToDevice(double position, bool horizontal, bool printer);
    static std::int64_t ConvertRealPageDimension(double dimension, bool horizontal, bool printer);
    static std::int64_t ConvertRealPagePosition(double position, bool horizontal, bool printer);
    static double ConvertDimensionToReal(long dimension, bool horizontal, bool printer);

    // ---- Margins, sizes, fonts ----
    static std::int32_t GetPixelMargin(ESide side);
    static std::array<double, 4> GetRealMargins();
    static std::int32_t ConvertEThicknessToPixels(EThickness thickness, bool printer);
    static std::int32_t GetFooterHeightInPixels(const GDeviceRect& rect);
    static int GetDPIFromScreenSize(GDeviceRect rect);
    static void ScaleByProportion(GDeviceRect& rect, double scale, ERectAnchor anchor);
    static void ScaleToFitFrame(GDeviceRect& rect, GDeviceRect frame);
    static void SetFontFromDefaultFontSpec(GFontSpec* spec, bool tableFamily);
    static std::unique_ptr<GFontSpec> GetDefaultFontSpec(bool tableFamily);
    static std::unique_ptr<GFontSpec> GetDefaultControlFontSpec(bool tableFamily);
    // The family new text gets; an installed family, so it always passes the font-name test.
    static cppstring OSDefaultFontName(bool unused);
    static GDeviceRect OSGetPixelScreenRect();
    static bool OSFontIsAvailable(const cppstring& name);
    // "center" and "right" (exactly) give their alignment; any other text left.
    static ETextJustification JustificationFromText(const cppstring& text);
    // Whether the program's main window exists (the client conversion needs it).
    static bool OSHasMainWindow();
};
