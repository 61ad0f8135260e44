#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "formula/SMathConstant.h"
#include "text/GHook.h"
#include "text/cppstring.h"

// What the expression trees ask of the open document, which stands above them: its math
// constants, its numbers of smoothing and derivative points and whether it is saving under a
// decimal comma; and a choice the user makes when an equation's constant is gone. The
// application installs the answers, as GHook<SFormulaDocumentQueries>; without them the document
// has no constants, both numbers are 1, no save is under way and no one is asked.
struct SFormulaDocumentQueries
{
    std::function<std::vector<SMathConstant>()> mathConstants;
    // The index of the last constant of that name, or -1.
    std::function<long(const cppstring& name)> mathConstantIndex;
    std::function<unsigned()> numSmoothingPoints;
    std::function<unsigned()> numDerivativePoints;
    // Asks the user to pick one of the names (one only, the first picked to begin with); false
    // when the user cancels or there is no one to ask.
    std::function<bool(const cppstring& title, const cppstring& instructions, const std::vector<cppstring>& names,
                       std::size_t* chosen)>
        chooseOneName;
    // Whether the document is being saved under a number locale with a decimal comma, while the
    // locale in force is switched to the full stop for the write.
    std::function<bool()> isLocaleChangedForWrite;
};

class GFormulaDocument
{
public:
    GFormulaDocument() = delete;

    static std::vector<SMathConstant> MathConstants();
    static long MathConstantIndex(const cppstring& name);
    // False when the document has no constant of that name.
    static bool MathConstant(const cppstring& name, SMathConstant* found);
    static unsigned NumSmoothingPoints();
    static unsigned NumDerivativePoints();
    static bool ChooseOneName(const cppstring& title, const cppstring& instructions,
                              const std::vector<cppstring>& names, std::size_t* chosen);
    // False without a document.
    static bool IsLocaleChangedForWrite();
};
