#pragma once

#include <cstdint>
#include <functional>

#include "page/SPrintOptions.h"
#include "text/cppstring.h"

class GPage;

// What printing asks of the areas above the pages: the print options the preferences keep, the
// footers the application composes and whether a graph draws the spectrum strip, installed as
// GHook<SPrintServices>. The application brain installs the answers (the graphs the strip query,
// once they draw it); without them the options are a record's defaults and storing them keeps them
// only in memory, footers are empty and no graph draws the strip.
struct SPrintServices
{
    // The stored print options, and storing a copy of new ones.
    std::function<SPrintOptions()> printOptions;
    std::function<void(const SPrintOptions&)> setPrintOptions;
    // Writes the application preferences to the settings.
    std::function<void()> writeApplicationPrefs;
    // Whether any graph of the document draws the spectrum colour strip.
    std::function<bool()> anyGraphDrawsRainbow;
    // The footer of a printed page, and of a numbered sheet (with the page number alone when the
    // footer is off and the flag is set).
    std::function<cppstring(const GPage* page)> footerString;
    std::function<cppstring(std::uint64_t sheet, bool numberWhenFooterOff)> numberedFooterString;
    // The application's name, for the print panel's summary.
    std::function<cppstring()> applicationName;
};

// Whether a print job shows its print panel, as the application controller decides, installed as
// GHook<SPrintPanelsQuery>; without an answer, always.
struct SPrintPanelsQuery
{
    std::function<bool()> showPanels;
};

// The print services in force, each with its fallback.
class GPrintServices
{
public:
    GPrintServices() = delete;

    static SPrintOptions GetPrintOptions();
    static void SetPrintOptions(const SPrintOptions& options);
    static void WriteApplicationPrefs();
    static bool AnyGraphDrawsRainbow();
    static cppstring GetFooterString(const GPage* page);
    static cppstring GetNumberedFooterString(std::uint64_t sheet, bool numberWhenFooterOff);
    static cppstring GetApplicationName();

    // The application's printing flag: set while pages or chosen views print, so that graphs and
    // tables draw for paper. Pages set it; the areas above read it.
    static bool IsPrinting();
    static void SetPrinting(bool printing);

    // Asks GHook<SPrintPanelsQuery>.
    static bool ShouldShowPrintPanels();
};
