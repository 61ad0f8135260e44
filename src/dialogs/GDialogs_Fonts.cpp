// The installed fonts, as font pop-ups list them.
#include "core/GUtils.h"
#include "dialogs/GDialogs.h"

namespace
{
// Main thread only. Fonts installed while the program runs are not seen: listing them is slow
// and the font pop-ups of every dialog want the same list.
std::vector<cppstring>& FontNameCache()
{
    static std::vector<cppstring> s_FontNameCache;
    return s_FontNameCache;
}
}  // namespace

void GDialogs::OSGetAllFontNames(std::vector<cppstring>* names)
{
    if (!GSTD_ASSERT(names != nullptr))
        return;
    std::vector<cppstring>& cache = FontNameCache();
    if (cache.empty())
        cache = OSListInstalledFonts();
    *names = cache;
}
