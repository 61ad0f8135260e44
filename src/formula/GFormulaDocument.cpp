#include "formula/GFormulaDocument.h"

namespace
{
// Set at start-up and in tests on the main thread, read on the main thread.
SFormulaDocumentQueries s_queries;
}  // namespace

SFormulaDocumentQueries GFormulaDocument::Install(const SFormulaDocumentQueries& queries)
{
    const SFormulaDocumentQueries replaced = s_queries;
    s_queries = queries;
    return replaced;
}

SFormulaDocumentQueries GFormulaDocument::Get() { return s_queries; }

std::vector<SMathConstant> GFormulaDocument::MathConstants()
{
    return s_queries.mathConstants ? s_queries.mathConstants() : std::vector<SMathConstant>();
}

long GFormulaDocument::MathConstantIndex(const cppstring& name)
{
    return s_queries.mathConstantIndex ? s_queries.mathConstantIndex(name) : -1;
}

bool GFormulaDocument::MathConstant(const cppstring& name, SMathConstant* found)
{
    const long index = MathConstantIndex(name);
    const std::vector<SMathConstant> constants = MathConstants();
    if (index < 0 || static_cast<unsigned long>(index) >= constants.size())
        return false;
    if (found)
        *found = constants[static_cast<std::size_t>(index)];
    return true;
}

unsigned GFormulaDocument::NumSmoothingPoints()
{
    return s_queries.numSmoothingPoints ? s_queries.numSmoothingPoints() : 1;
}

unsigned GFormulaDocument::NumDerivativePoints()
{
    return s_queries.numDerivativePoints ? s_queries.numDerivativePoints() : 1;
}

bool GFormulaDocument::ChooseOneName(const cppstring& title, const cppstring& instructions,
                                     const std::vector<cppstring>& names, std::size_t* chosen)
{
    if (s_queries.chooseOneName == nullptr || names.empty() || chosen == nullptr)
        return false;
    return s_queries.chooseOneName(title, instructions, names, chosen) && *chosen < names.size();
}

bool GFormulaDocument::IsLocaleChangedForWrite()
{
    return s_queries.isLocaleChangedForWrite && s_queries.isLocaleChangedForWrite();
}
