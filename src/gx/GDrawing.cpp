#include "gx/GDrawing.h"

#include "core/GUtils.h"
#include "gx/GFontSpec.h"
#include "text/QLBResourceStrings.h"

double GDrawing::gMonitorDPI = 72.0;
double GDrawing::gPrinterDPI = 300.0;
double GDrawing::gClientConverter = 72.0;
double GDrawing::gPrinterConverter = 72.0;
std::int32_t GDrawing::gClientPageXOffset = 0;
std::int32_t GDrawing::gClientPageYOffset = 0;
std::int32_t GDrawing::gPrinterPageXOffset = 0;
std::int32_t GDrawing::gPrinterPageYOffset = 0;
double GDrawing::gArrowThickness = 0.08;
GDeviceRect GDrawing::gPixelMonitorRect;
GDeviceRect GDrawing::gPixelScreenRect;
GDeviceRect GDrawing::gPixelMaxClientRect;
GRealRect GDrawing::gRealMaxClientRect;
GDeviceRect GDrawing::gPixelPrinterRect;
GDeviceRect GDrawing::gPixelPaperRect;
GRealRect GDrawing::gRealPrinterRect;
GRealRect GDrawing::gRealPaperRect;
std::array<double, 4> GDrawing::gRealMarginSizes = {0.0, 0.0, 0.0, 0.0};

namespace
{
std::int64_t Truncate(double value) { return static_cast<std::int64_t>(value); }
std::int32_t Narrow(std::int64_t value) { return static_cast<std::int32_t>(value); }

GDeviceRect RealRectToPixels(const GRealRect& r, double converter, std::int32_t x, std::int32_t y)
{
    return GDeviceRect(Narrow(Truncate(r.left_ * converter + 0.5) + x), Narrow(Truncate(r.top_ * converter + 0.5) + y),
                       Narrow(Truncate(r.right_ * converter + 0.5) + x),
                       Narrow(Truncate(r.bottom_ * converter + 0.5) + y));
}

GRealRect PixelRectToReal(const GDeviceRect& r, double converter, std::int32_t x, std::int32_t y)
{
    return GRealRect((r.left_ - x) / converter, (r.top_ - y) / converter, (r.right_ - x) / converter,
                     (r.bottom_ - y) / converter);
}

ETextJustification DefaultJustification()
{
    // Read once: the string files do not change while the program runs.
    static const ETextJustification justification = []
    {
        const cppstring text = QLBResourceStrings::StringValueForKey(L"IDSX_TEXT_JUSTIFICATION_DEFAULT");
        return GDrawing::JustificationFromText(text);
    }();
    return justification;
}
}  // namespace

// ---- Initialisation ----

void GDrawing::Initialize() { InitializeClient(); }

void GDrawing::InitializeClient()
{
    SetClientDefaults();
    OSInitializeClient();
    UpdateClientConversion();
}

void GDrawing::SetClientDefaults()
{
    gPixelMonitorRect = GDeviceRect(0, 0, 640, 480);
    gPixelScreenRect = gPixelMonitorRect;
    gPixelMaxClientRect = GDeviceRect(0, 0, 640, 440);
    gRealMaxClientRect = GRealRect(0.0, 0.0, 640.0 / 72.0, 440.0 / 72.0);
}

void GDrawing::UpdateClientConversion()
{
    GSTD_ASSERT(OSHasMainWindow());
    gClientConverter = GetMonitorDPI();
    // The main window keeps its page at the top-left corner of its page area.
    gClientPageXOffset = 0;
    gClientPageYOffset = 0;
}

void GDrawing::InitializePrinter(void* printInfo)
{
    SetPrinterDefaults();
    OSInitializePrinter(printInfo);
    UpdatePrinterConversion();
}

void GDrawing::SetPrinterDefaults()
{
    gPixelPrinterRect = GDeviceRect(0, 0, 720, 540);
    gPixelPaperRect = gPixelPrinterRect;
    gPixelPaperRect.Resize(72, 72, kAnchorCenter);
    gRealMarginSizes = {0.5, 0.5, 0.5, 0.5};
    gRealPrinterRect = GRealRect(0.0, 0.0, 10.0, 7.5);
    gRealPaperRect = GRealRect(-0.5, -0.5, 10.5, 8.0);
}

void GDrawing::OSInitializePrinter(void*)
{
    gRealPrinterRect = GRealRect(0.0, 0.0, 7.0, 10.0);
    gRealPaperRect = GRealRect(0.0, 0.0, 8.0, 11.0);
    gPixelPaperRect = GDeviceRect(0, 0, 612, 792);
    gPixelPrinterRect = GDeviceRect(0, 0, 540, 720);
    gPrinterDPI = 72.0;
    gMonitorDPI = 72.0;
}

void GDrawing::UpdatePrinterConversion()
{
    gPrinterConverter = gPrinterDPI;
    gPrinterPageXOffset = 0;
    gPrinterPageYOffset = 0;
    gRealPrinterRect = ConvertPrinterRectToReal(gPixelPrinterRect);
}

void GDrawing::ResetToInitialValues()
{
    gMonitorDPI = 72.0;
    gPrinterDPI = 300.0;
    gClientConverter = 72.0;
    gPrinterConverter = 72.0;
    gClientPageXOffset = gClientPageYOffset = 0;
    gPrinterPageXOffset = gPrinterPageYOffset = 0;
    gArrowThickness = 0.08;
    gPixelMonitorRect = gPixelScreenRect = gPixelMaxClientRect = gPixelPrinterRect = gPixelPaperRect = GDeviceRect();
    gRealMaxClientRect = gRealPrinterRect = gRealPaperRect = GRealRect();
    gRealMarginSizes = {0.0, 0.0, 0.0, 0.0};
}

// ---- Accessors ----

double GDrawing::GetMonitorPixelSize()
{
    GSTD_ASSERT(gMonitorDPI != 0.0);
    return 1.0 / gMonitorDPI;
}

double GDrawing::GetPrinterPixelSize()
{
    GSTD_ASSERT(gPrinterDPI != 0.0);
    return 1.0 / gPrinterDPI;
}

// ---- Client conversions ----

GDeviceRect GDrawing::ConvertRealPageRectToClient(GRealRect rect)
{
    return RealRectToPixels(rect, gClientConverter, gClientPageXOffset, gClientPageYOffset);
}

SDevicePoint GDrawing::ConvertRealPagePointToClient(SRealPoint point)
{
    // The offset is added before truncation here, unlike the rectangle and the printer point.
    return SDevicePoint(Truncate(point.x * gClientConverter + gClientPageXOffset + 0.5),
                        Truncate(point.y * gClientConverter + gClientPageYOffset + 0.5));
}

std::int64_t GDrawing::ConvertRealPageDimensionToClient(double dimension, bool)
{
    return Truncate(dimension * gClientConverter + 0.5);
}

std::int64_t GDrawing::ConvertRealPagePositionToClient(double position, bool horizontal)
{
    return Truncate(position * gClientConverter + (horizontal ? gClientPageXOffset : gClientPageYOffset) + 0.5);
}

GRealRect GDrawing::ConvertClientRectToReal(GDeviceRect rect)
{
    return PixelRectToReal(rect, gClientConverter, gClientPageXOffset, gClientPageYOffset);
}

SRealPoint GDrawing::ConvertClientPointToReal(SDevicePoint point)
{
    return SRealPoint((point.x - gClientPageXOffset) / gClientConverter,
                      (point.y - gClientPageYOffset) / gClientConverter);
}

double GDrawing::ConvertClientDimensionToReal(long dimension, bool) { return dimension / gClientConverter; }

double GDrawing::ConvertClientPositionToReal(long position, bool horizontal)
{
    return (position - (horizontal ? gClientPageXOffset : gClientPageYOffset)) / gClientConverter;
}

// ---- Printer conversions ----

GDeviceRect GDrawing::ConvertRealPageRectToPrinter(GRealRect rect)
{
    return RealRectToPixels(rect, gPrinterConverter, gPrinterPageXOffset, gPrinterPageYOffset);
}

SDevicePoint GDrawing::ConvertRealPagePointToPrinter(SRealPoint point)
{
    return SDevicePoint(Truncate(point.x * gPrinterConverter + 0.5) + gPrinterPageXOffset,
                        Truncate(point.y * gPrinterConverter + 0.5) + gPrinterPageYOffset);
}

std::int64_t GDrawing::ConvertRealPageDimensionToPrinter(double dimension, bool)
{
    return Truncate(dimension * gPrinterConverter + 0.5);
}

std::int64_t GDrawing::ConvertRealPagePositionToPrinter(double position, bool horizontal)
{
    return Truncate(position * gPrinterConverter + (horizontal ? gPrinterPageXOffset : gPrinterPageYOffset) + 0.5);
}

GRealRect GDrawing::ConvertPrinterRectToReal(GDeviceRect rect)
{
    return PixelRectToReal(rect, gPrinterConverter, gPrinterPageXOffset, gPrinterPageYOffset);
}

SRealPoint GDrawing::ConvertPrinterPointToReal(SDevicePoint point)
{
    return SRealPoint((point.x - gPrinterPageXOffset) / gPrinterConverter,
                      (point.y - gPrinterPageYOffset) / gPrinterConverter);
}

double GDrawing::ConvertPrinterDimensionToReal(long dimension, bool) { return dimension / gPrinterConverter; }

double GDrawing::ConvertPrinterPositionToReal(long position, bool horizontal)
{
    return (position - (horizontal ? gPrinterPageXOffset : gPrinterPageYOffset)) / gPrinterConverter;
}

// ---- Dispatchers ----

GDeviceRect GDrawing::ConvertRealPageRectToDevice(GRealRect rect, bool printer)
{
    return printer ? ConvertRealPageRectToPrinter(rect) : ConvertRealPageRectToClient(rect);
}

SDevicePoint GDrawing::ConvertRealPagePointToDevice(SRealPoint point, bool printer)
{
    return printer ? ConvertRealPagePointToPrinter(point) : ConvertRealPagePointToClient(point);
}

SRealPoint GDrawing::ConvertDevicePointToPage(SDevicePoint point, bool printer)
{
    return printer ? ConvertPrinterPointToReal(point) : ConvertClientPointToReal(point);
}

GRealRect GDrawing::ConvertDeviceRectToReal(GDeviceRect rect, bool printer)
{
    return printer ? ConvertPrinterRectToReal(rect) : ConvertClientRectToReal(rect);
}

std::int64_t GDrawing::ConvertRealPageDimensionToDevice(double dimension, bool horizontal, bool printer)
{
    return printer ? ConvertRealPageDimensionToPrinter(dimension, horizontal)
                   : ConvertRealPageDimensionToClient(dimension, horizontal);
}

std::int64_t GDrawing::ConvertRealPagePositionToDevice(double position, bool horizontal, bool printer)
{
    return printer ? ConvertRealPagePositionToPrinter(position, horizontal)
                   : ConvertRealPagePositionToClient(position, horizontal);
}

std::int64_t GDrawing::ConvertRealPageDimension(double dimension, bool horizontal, bool printer)
{
    return ConvertRealPageDimensionToDevice(dimension, horizontal, printer);
}

std::int64_t GDrawing::ConvertRealPagePosition(double position, bool horizontal, bool printer)
{
    return ConvertRealPagePositionToDevice(position, horizontal, printer);
}

double GDrawing::ConvertDimensionToReal(long dimension, bool horizontal, bool printer)
{
    return printer ? ConvertPrinterDimensionToReal(dimension, horizontal)
                   : ConvertClientDimensionToReal(dimension, horizontal);
}

// ---- Margins, sizes, fonts ----

std::int32_t GDrawing::GetPixelMargin(ESide side)
{
    switch (side)
    {
    case kSideLeft: return gPixelPrinterRect.left_ - gPixelPaperRect.left_;
    case kSideTop: return gPixelPrinterRect.top_ - gPixelPaperRect.top_;
    case kSideRight: return gPixelPaperRect.right_ - gPixelPrinterRect.right_;
    case kSideBottom: return gPixelPaperRect.bottom_ - gPixelPrinterRect.bottom_;
    default: return 0;
    }
}

std::array<double, 4> GDrawing::GetRealMargins()
{
    for (int i = 0; i < 4; ++i)
        gRealMarginSizes[i] = ConvertPrinterDimensionToReal(GetPixelMargin(static_cast<ESide>(i)), true);
    return gRealMarginSizes;
}

std::int32_t GDrawing::ConvertEThicknessToPixels(EThickness thickness, bool printer)
{
    if (thickness == 0)
        return 0;
    return Narrow(ConvertRealPageDimension(thickness / gMonitorDPI, true, printer));
}

std::int32_t GDrawing::GetFooterHeightInPixels(const GDeviceRect& rect) { return rect.Height() / 40; }

int GDrawing::GetDPIFromScreenSize(GDeviceRect) { return 96; }

void GDrawing::ScaleByProportion(GDeviceRect& rect, double scale, ERectAnchor anchor)
{
    const std::int32_t w = rect.right_ - rect.left_;
    const std::int32_t h = rect.bottom_ - rect.top_;
    rect.Resize(Narrow(Truncate(w * scale)) - w, Narrow(Truncate(h * scale)) - h, anchor);
}

void GDrawing::ScaleToFitFrame(GDeviceRect& rect, GDeviceRect frame)
{
    frame.Normalize();
    rect.Normalize();
    const double fw = frame.Width(), fh = frame.Height(), rw = rect.Width(), rh = rect.Height();
    if (fw == 0.0 || fh == 0.0 || rw == 0.0 || rh == 0.0)
        return;
    rect.Offset(frame.left_ - rect.left_, frame.top_ - rect.top_);
    const double frameProportion = fw / fh;
    const double rectProportion = rw / rh;
    if (frameProportion > rectProportion)
        ScaleByProportion(rect, fh / rh, kAnchorTopLeft);
    else if (frameProportion < rectProportion)
        ScaleByProportion(rect, fw / rw, kAnchorTopLeft);
    else
        rect = frame;
}

ETextJustification GDrawing::JustificationFromText(const cppstring& text)
{
    if (text == L"center")
        return kTextJustifyCenter;
    if (text == L"right")
        return kTextJustifyRight;
    return kTextJustifyLeft;
}

void GDrawing::SetFontFromDefaultFontSpec(GFontSpec* spec, bool tableFamily)
{
    GSTD_ASSERT(spec != nullptr);
    if (!spec)
        return;
    spec->SetFontSize(12);
    spec->SetFontJustification(DefaultJustification());
    spec->SetFontVerticalJustification(kTextVerticalJustifyDefault);
    spec->SetFontStyles(SFontStyles());
    spec->SetFontFamily(tableFamily ? 1 : 3);
    spec->SetFontColor(SColor(0, 0, 0));
    spec->SetFontName(OSDefaultFontName(tableFamily));
    spec->SetOSFontRef(0);
    spec->SetFontRotation(0.0);
    spec->SetHorizontalFlip(false);
}

std::unique_ptr<GFontSpec> GDrawing::GetDefaultFontSpec(bool tableFamily)
{
    auto spec = std::make_unique<GFontSpec>();
    SetFontFromDefaultFontSpec(spec.get(), tableFamily);
    return spec;
}

std::unique_ptr<GFontSpec> GDrawing::GetDefaultControlFontSpec(bool tableFamily)
{
    auto spec = GetDefaultFontSpec(tableFamily);
    spec->SetFontSize(8);
    return spec;
}

bool GDrawing::OSFontIsAvailable(const cppstring&)
{
    GSTD_TRACE(cppstring(L"*** Method/Function Not Implemented"));
    return false;
}
