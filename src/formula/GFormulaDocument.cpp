#include "formula/GFormulaDocument.h"

namespace
{
const SFormulaDocumentQueries& Queries() { return GHook<SFormulaDocumentQueries>::Get(); }
}  // namespace

std::vector<SMathConstant> GFormulaDocument::MathConstants()
{
    return Queries().mathConstants ? Queries().mathConstants() : std::vector<SMathConstant>();
}

long GFormulaDocument::MathConstantIndex(const cppstring& name)
{
    return Queries().mathConstantIndex ? Queries().mathConstantIndex(name) : -1;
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
    return Queries().numSmoothingPoints ? Queries().numSmoothingPoints() : 1;
}

unsigned GFormulaDocument::NumDerivativePoints()
{
    return Queries().numDerivativePoints ? Queries().numDerivativePoints() : 1;
}

bool GFormulaDocument::ChooseOneName(const cppstring& title, const cppstring& instructions,
                                     const std::vector<cppstring>& names, std::size_t* chosen)
{
    if (Queries().chooseOneName == nullptr || names.empty() || chosen == nullptr)
        return false;
    return Queries().chooseOneName(title, instructions, names, chosen) && *chosen < names.size();
}

bool GFormulaDocument::IsLocaleChangedForWrite()
{
    return Queries().isLocaleChangedForWrite && Queries().isLocaleChangedForWrite();
}
