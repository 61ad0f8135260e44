#include "page/GPrintServices.h"

#include "text/GHook.h"

namespace
{
const SPrintServices& InstalledPrintServices() { return GHook<SPrintServices>::Get(); }

// Kept here while nothing above answers, so a stored choice still reads back.
SPrintOptions& FallbackOptions()
{
    static SPrintOptions options;
    return options;
}

bool g_printing = false;
}  // namespace

SPrintOptions GPrintServices::GetPrintOptions()
{
    return InstalledPrintServices().printOptions ? InstalledPrintServices().printOptions() : FallbackOptions();
}

void GPrintServices::SetPrintOptions(const SPrintOptions& options)
{
    if (InstalledPrintServices().setPrintOptions)
        InstalledPrintServices().setPrintOptions(options);
    else
        FallbackOptions() = options;
}

void GPrintServices::WriteApplicationPrefs()
{
    if (InstalledPrintServices().writeApplicationPrefs)
        InstalledPrintServices().writeApplicationPrefs();
}

bool GPrintServices::AnyGraphDrawsRainbow()
{
    return InstalledPrintServices().anyGraphDrawsRainbow && InstalledPrintServices().anyGraphDrawsRainbow();
}

cppstring GPrintServices::GetFooterString(const GPage* page)
{
    return InstalledPrintServices().footerString ? InstalledPrintServices().footerString(page) : cppstring();
}

cppstring GPrintServices::GetNumberedFooterString(std::uint64_t sheet, bool numberWhenFooterOff)
{
    return InstalledPrintServices().numberedFooterString ? InstalledPrintServices().numberedFooterString(sheet, numberWhenFooterOff)
                                            : cppstring();
}

cppstring GPrintServices::GetApplicationName()
{
    return InstalledPrintServices().applicationName ? InstalledPrintServices().applicationName() : cppstring();
}

bool GPrintServices::IsPrinting() { return g_printing; }
void GPrintServices::SetPrinting(bool printing) { g_printing = printing; }

bool GPrintServices::ShouldShowPrintPanels()
{
    const auto& showPanels = GHook<SPrintPanelsQuery>::Get().showPanels;
    return !showPanels || showPanels();
}
