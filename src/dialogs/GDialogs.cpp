#include "dialogs/GDialogs.h"

#include <atomic>

namespace
{
std::atomic<GDialogs::URLOpener> s_urlOpener{nullptr};
}

GDialogs::URLOpener GDialogs::SetURLOpener(URLOpener opener) { return s_urlOpener.exchange(opener); }

GDialogs::URLOpener GDialogs::GetURLOpener() { return s_urlOpener.load(); }
