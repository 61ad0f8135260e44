#pragma once

// Guards of the formula area's hooks.

#include "HookScope.h"
#include "formula/GFormulaDocument.h"
#include "formula/GMathEngine.h"

namespace GraphoniTest
{
// GFormulaDocument::Install: the open document's math constants and smoothing and derivative points.
using FormulaDocumentQueriesScope = HookScope<&GFormulaDocument::Install>;
// GMathEngine::InstallStandardCurveQuery: the curve fits of the graphs, for ElectrophoresisInterpolate.
using StandardCurveQueryScope = HookScope<&GMathEngine::InstallStandardCurveQuery>;
}  // namespace GraphoniTest
