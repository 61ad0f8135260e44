// The character escapes of stored text (GTextUtils): "&#<number>;" read back into characters,
// as tag files and configuration attributes hold them, and the escaping of any text.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "text/GTextUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    const cppstring text = FuzzSupport::Wide(data, size);
    GTextUtils::ReplaceCharacterEscapesWithCharacters(text);
    GTextUtils::GetValueFromCharacterEscape(text);
    const cppstring escaped = GTextUtils::ReplaceCharactersWithCharacterEscapes(text, size % 2 == 0);
    GTextUtils::ReplaceCharacterEscapesWithCharacters(escaped);
    return 0;
}
