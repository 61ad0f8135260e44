#pragma once

// Guards of the formula area's hooks.

#include "HookScope.h"
#include "formula/GFormulaDocument.h"

namespace GraphoniTest
{
// GFormulaDocument::Install: the open document's math constants and smoothing and derivative points.
using FormulaDocumentQueriesScope = HookScope<&GFormulaDocument::Install>;
}  // namespace GraphoniTest
