#pragma once

// The guards of the hooks that the page area offers the areas above it (docs/testing.md); apart,
// so that tests of the page area need not link the document.

#include "HookScope.h"
#include "page/GPage.h"

namespace GraphoniTest
{
// What makes the page objects of a page being read or made (the document installs its factory).
using PageObjectFactoryScope = HookScope<&GPage::SetPageObjectFactory>;
}  // namespace GraphoniTest
