#pragma once

// Guards of the formula area's hooks.

#include "HookScope.h"
#include "formula/GBinnedGraphQueries.h"
#include "formula/GFormulaDocument.h"
#include "formula/GMathEngine.h"

namespace GraphoniTest
{
// The open document's math constants and smoothing and derivative points.
using FormulaDocumentQueriesScope = HookGuard<SFormulaDocumentQueries>;
// The curve fits of the graphs, for ElectrophoresisInterpolate.
using StandardCurveQueryScope = HookGuard<GMathEngine::SStandardCurveQuery>;
// The histogram and FFT graphs that own their sources.
using BinnedGraphQueriesScope = HookGuard<SBinnedGraphQueries>;
}  // namespace GraphoniTest
