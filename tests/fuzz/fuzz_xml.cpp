// The reader of the configuration XML files (GXMLUtils, GXMLElement): any text reads without a
// fault, and every element read answers the getters the configuration readers use.

#include <cstddef>
#include <cstdint>
#include <list>
#include <sstream>

#include "FuzzSupport.h"
#include "fileio/GXMLElement.h"
#include "fileio/GXMLUtils.h"

namespace
{
void Visit(GXMLElement* element, int depth)
{
    if (depth > GXMLUtils::kMaxNestingDepth + 1)
        __builtin_trap();  // the reader let elements nest deeper than its limit
    cppstring text;
    int integer = 0;
    double real = 0.0;
    bool flag = false;
    for (const SKeyValue& attribute : *element->GetAttributesPtr())
    {
        element->GetAttributeValue(attribute.key, &text);
        element->GetAttributeIntValue(attribute.key, &integer);
        element->GetAttributeRealValue(attribute.key, &real);
        element->GetAttributeBoolValue(attribute.key, &flag);
    }
    element->GetDataAsInteger();
    element->GetDataAsReal();
    element->GetDataAsBool();
    int index = 0;
    for (GXMLElement* child : *element->GetChildElementsPtr())
    {
        if (index++ < 4)
            element->GetNamedChildElementPtr(*child->GetNamePtr(), 1);
        Visit(child, depth + 1);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    std::wistringstream in(FuzzSupport::Wide(data, size));
    std::list<GXMLElement*> elements;
    GXMLUtils::ReadDocument(&in, &elements);
    for (GXMLElement* element : elements)
    {
        Visit(element, 1);
        delete element;
    }
    return 0;
}
