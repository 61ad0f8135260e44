// The resource-string files (QLBResourceStrings): the input is the main string file of a string
// folder, read from a file as the program reads it at start-up, with the fix-ups and the expansion
// of embedded keys; then a few look-ups run on what was read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static const std::string folder = [] {
        const std::string path = FuzzSupport::PrivateHome() + "/strings";
        std::filesystem::create_directories(path);
        // The other files a string folder must hold, empty: only the main file is fuzzed.
        for (const char* name : {"EnglishStrings.txt", "UserSettings.txt", "LocalizableSensorStrings.txt"})
            std::ofstream(path + "/" + name, std::ios::binary | std::ios::trunc);
        return path;
    }();
    {
        std::ofstream main(folder + "/LocalizableStrings.txt", std::ios::binary | std::ios::trunc);
        main.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    QLBResourceStrings::ReloadResourceStringsFromFolder(GTextUtils::ConvertUTF8StringToUTF16WideString(folder));

    // (An index past the table is a caller's error, a failed assertion by design: only found
    // keys are looked up by index.)
    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_OK");
    if (first != QLBResourceStrings::kNotFoundIndex)
        QLBResourceStrings::GetStringByIndex(first);
    QLBResourceStrings::ReplaceEmbeddedKeys(L"<IDSX_OK> <IDSX_CANCEL");
    QLBResourceStrings::GetRealFromStringsFile(L"IDSX_FUZZ_NUMBER", 1.0);
    QLBResourceStrings::ReplaceLocalFunctionWithEnglishFunction(L"sin(x)+cos(x)");
    return 0;
}
