// Equation texts as documents store them and users type them: the conversions between the
// English and the localized form, the checks of a typed equation, the tidying of a curve-fit
// equation and the preprocessing into the parser's token form, over a data world with columns.
// None may fail; a text without quotes or decimal characters converts back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GMathEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static GDataSet* const dataSet = [] {
        GDataWorld* world = FuzzSupport::MakeBareDataWorld();
        GDataSet* made = world->AddNewDataSet(new GDataSet(world));
        for (const wchar_t* name : {L"Time", L"Position", L"a,b (1.5)"})
            made->AddNewColumn(name);
        return made;
    }();
    const cppstring equation = FuzzSupport::Wide(data, size);

    const cppstring english = GMathEngine::TranslateEquationToEnglish(equation);
    const cppstring localized = GMathEngine::TranslateEquationFromEnglish(english);
    if (english.find_first_of(L"\",") == cppstring::npos && equation.find_first_of(L"\",") == cppstring::npos &&
        GMathEngine::TranslateEquationToEnglish(localized) != english)
        std::abort();
    GMathEngine::ParseCalcColumnEquationForErrors(equation);
    GMathEngine::TestForGoodColumnNames(equation);
    cppstring fit = equation;
    GMathEngine::FixupEquationString(&fit, L"x");
    GCalcColumnSource::PreprocessEquation(equation, dataSet->GetID());
    GCalcColumnSource::PreprocessEquation(equation, 0);
    return 0;
}
