// The unit-conversion table's reader (GUnitConversions): the catalogue file is ours, but a damaged
// or hand-edited copy must load or fail without a fault. Whatever loads keeps the table's promises:
// name lists paired, every conversion with a tree that evaluation at one reading computes.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <vector>

#include "FuzzSupport.h"
#include "formula/GParser.h"
#include "formula/GTreeNode.h"
#include "formula/GUnitConversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::MakeBrain();
    GParser::SetScannerMemoryLimit(std::size_t{1} << 20);
    GUnitConversions::gvUnitConversions.clear();

    std::wistringstream in(FuzzSupport::Wide(data, size));
    GUnitConversions::InitializeFromStream(&in);
    for (const SUnitConversionFamily& family : GUnitConversions::gvUnitConversions)
    {
        if (family.realNames.size() != family.displayedNames.size())
            __builtin_trap();
        for (const SUnitConversion& conversion : family.conversions)
        {
            if (!conversion.tree || !GUnitConversions::IsEvaluableAtX(conversion.tree.get()))
                __builtin_trap();
            double value = 1.5;
            GTreeNode::EvaluateTreeAtX(conversion.tree.get(), 1.5, std::vector<double>(), &value);
        }
        for (const cppstring& name : family.displayedNames)
            GUnitConversions::GetRealNameFromDisplayedName(family.name, L" " + name);
        for (const cppstring& name : family.realNames)
            GUnitConversions::GetDisplayedNameFromRealName(family.name, name);
    }
    GUnitConversions::Free();
    GUnitConversions::gvUnitConversions.clear();
    return 0;
}
