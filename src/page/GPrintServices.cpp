#include "page/GPrintServices.h"

#include <utility>

namespace
{
SPrintServices& Installed()
{
    static SPrintServices services;
    return services;
}

// Kept here while nothing above answers, so a stored choice still reads back.
SPrintOptions& FallbackOptions()
{
    static SPrintOptions options;
    return options;
}

bool g_printing = false;
}  // namespace

SPrintServices GPrintServices::Install(const SPrintServices& services)
{
    const SPrintServices previous = Installed();
    Installed() = services;
    return previous;
}

SPrintServices GPrintServices::Get() { return Installed(); }

SPrintOptions GPrintServices::GetPrintOptions()
{
    return Installed().printOptions ? Installed().printOptions() : FallbackOptions();
}

void GPrintServices::SetPrintOptions(const SPrintOptions& options)
{
    if (Installed().setPrintOptions)
        Installed().setPrintOptions(options);
    else
        FallbackOptions() = options;
}

void GPrintServices::WriteApplicationPrefs()
{
    if (Installed().writeApplicationPrefs)
        Installed().writeApplicationPrefs();
}

bool GPrintServices::AnyGraphDrawsRainbow()
{
    return Installed().anyGraphDrawsRainbow && Installed().anyGraphDrawsRainbow();
}

cppstring GPrintServices::GetFooterString(const GPage* page)
{
    return Installed().footerString ? Installed().footerString(page) : cppstring();
}

cppstring GPrintServices::GetNumberedFooterString(std::uint64_t sheet, bool numberWhenFooterOff)
{
    return Installed().numberedFooterString ? Installed().numberedFooterString(sheet, numberWhenFooterOff)
                                            : cppstring();
}

cppstring GPrintServices::GetApplicationName()
{
    return Installed().applicationName ? Installed().applicationName() : cppstring();
}

bool GPrintServices::IsPrinting() { return g_printing; }
void GPrintServices::SetPrinting(bool printing) { g_printing = printing; }

namespace
{
GPrintServices::PrintPanelsQuery& PanelsQuery()
{
    static GPrintServices::PrintPanelsQuery query;
    return query;
}
}  // namespace

GPrintServices::PrintPanelsQuery GPrintServices::SetPrintPanelsQuery(PrintPanelsQuery query)
{
    return std::exchange(PanelsQuery(), std::move(query));
}

bool GPrintServices::ShouldShowPrintPanels() { return !PanelsQuery() || PanelsQuery()(); }
