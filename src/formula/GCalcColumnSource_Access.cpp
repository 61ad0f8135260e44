#include "data/GCalculationSources.h"
#include "formula/GCalcColumnSource.h"

SCalculationSourceAccess GCalcColumnSource::CalculationSourceAccess()
{
    SCalculationSourceAccess access;
    access.getEquation = [](GStdObject* source, cppstring* equation, bool* userEditable) {
        auto* calc = dynamic_cast<GCalcColumnSource*>(source);
        if (calc == nullptr)
            return false;
        if (equation != nullptr)
            *equation = calc->GetEquation();
        if (userEditable != nullptr)
            *userEditable = calc->IsEquationUserEditable();
        return true;
    };
    access.setEquation = [](GStdObject* source, const cppstring& equation) {
        auto* calc = dynamic_cast<GCalcColumnSource*>(source);
        if (calc == nullptr)
            return false;
        calc->SetEquation(equation);
        return true;
    };
    access.newCalcColumnSource = [](GStdObject* parent, StdIDT outputColumnID) -> std::unique_ptr<GStdObject> {
        auto source = std::make_unique<GCalcColumnSource>(parent);
        source->SetOutputColumnID(outputColumnID);
        return source;
    };
    access.getDependentColumnIDs = [](GStdObject* source, StdIDVector* columnIDs) {
        auto* calc = dynamic_cast<GCalcColumnSource*>(source);
        if (calc == nullptr || columnIDs == nullptr)
            return false;
        calc->InitSource();
        const StdIDVector inputs = calc->GetInputIDs();
        columnIDs->insert(columnIDs->end(), inputs.begin(), inputs.end());
        return true;
    };
    access.initFilterSource = [](GStdObject* source, StdIDVector* outputIDs, StdIDVector* inputIDs) {
        auto* filter = dynamic_cast<GDataFilterSource*>(source);
        if (filter == nullptr)
            return false;
        filter->InitSource();
        if (outputIDs != nullptr)
            *outputIDs = filter->GetOutputIDs();
        if (inputIDs != nullptr)
            *inputIDs = filter->GetInputIDs();
        return true;
    };
    access.getNumDependentPoints = [](GStdObject* source, long* count) {
        auto* calc = dynamic_cast<GCalcColumnSource*>(source);
        if (calc == nullptr || count == nullptr)
            return false;
        calc->InitSource();
        *count = static_cast<long>(calc->GetNumDependentPoints());
        return true;
    };
    return access;
}
