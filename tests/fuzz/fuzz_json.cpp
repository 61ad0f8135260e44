// The JSON reader of property trees (QLBJSONParser through QLBProperty::ParseJSONText) and its
// writer: any text reads without a fault, and what the writer makes of a tree reads back to a tree
// that writes the same text again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "objects/QLBProperty.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    const std::unique_ptr<QLBProperty> tree(QLBProperty::ParseJSONText(FuzzSupport::Wide(data, size)));
    if (!tree)
        return 0;
    const cppstring written = QLBProperty::GenerateJSONText(tree.get());
    const std::unique_ptr<QLBProperty> again(QLBProperty::ParseJSONText(written));
    if (!again || QLBProperty::GenerateJSONText(again.get()) != written)
        std::abort();  // the writer wrote a text that does not read back as itself
    return 0;
}
