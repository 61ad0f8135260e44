#include "dialogs/QtDlgDataBrowser.h"

#include <utility>

namespace
{
QtDlgDataBrowser::SHooks s_hooks;  // main thread only
}

QtDlgDataBrowser::SHooks QtDlgDataBrowser::Install(const SHooks& hooks) { return std::exchange(s_hooks, hooks); }

const QtDlgDataBrowser::SHooks& QtDlgDataBrowser::Installed() { return s_hooks; }
