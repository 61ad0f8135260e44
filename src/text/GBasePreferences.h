#pragma once

#include <locale>

#include "text/GHook.h"
#include "text/cppstring.h"

// What the layers below the preferences ask of them: the number locale and decimal point, large
// text, how stored paths are marked and the colours of new columns. The preferences answer
// (GPreferences derives from this); the application installs them at start-up, as
// GHook<SBasePreferences>. Until then, and
// after they are gone, numbers use the classic locale with a full stop, text is normal size, paths
// are this system's, the version is unknown and new columns take their data set's colour family.
class GBasePreferences;

// The hook: the preferences the lower layers ask; null, the fallbacks.
struct SBasePreferences
{
    const GBasePreferences* preferences = nullptr;
};

class GBasePreferences
{
public:
    virtual ~GBasePreferences() = default;

    virtual std::locale GetLocale() const = 0;
    // Safe from any thread.
    virtual wchar_t GetDecimalPointChar() const = 0;
    virtual bool IsLargeText() const = 0;
    // Whether stored paths are marked as the other desktop system's ("W") rather than ours ("M").
    virtual bool IsWindowsPathStyle() const = 0;
    // The program's version as the preferences hold it.
    virtual cppstring GetVersion() const = 0;
    // Whether the columns of one data set share a colour family.
    virtual bool IsColorFamilySame() const = 0;

    // The installed preferences, or null.
    static const GBasePreferences* Installed();

    // The installed answers, or the fallbacks above.
    static std::locale NumberLocale();
    static wchar_t DecimalPoint();
    static bool LargeText();
    static bool WindowsPathStyle();
    static bool ColorFamilySame();
    // Empty without preferences.
    static cppstring Version();
};
