#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "dialogs/GNumericFormatValidator.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// Short month names of a test's own for the length of the scope: the string files are read again
// from a copy whose English file ends with the twelve names (later keys replace earlier ones, at
// new positions), and the validator is made again from them. At the end the program's string
// files come back and the next validator reads them.
class MonthNamesScope
{
public:
    explicit MonthNamesScope(const std::vector<std::string>& names)
        : m_original(QLBResourceStrings::OSGetResourcesFolder())
    {
        static int serial = 0;
        const std::filesystem::path from = GTextUtils::ConvertUTF16WideStringToUTF8String(m_original);
        const std::filesystem::path folder =
            std::filesystem::path(GraphoniTest::TemporaryHome()) / ("month-names-" + std::to_string(++serial));
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(from))
            if (entry.is_regular_file() && entry.path().extension() == ".txt")
                std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        std::ofstream english(folder / "EnglishStrings.txt", std::ios::app | std::ios::binary);
        english << "\n";
        for (std::size_t i = 0; i < names.size(); ++i)
            english << "IDSX_SHORT_MONTH_NAME" << (i == 0 ? std::string() : std::to_string(i)) << " \"" << names[i]
                    << "\"\n";
        english.close();
        QLBResourceStrings::ReloadResourceStringsFromFolder(
            GTextUtils::ConvertUTF8StringToUTF16WideString(folder.string()));
        GNumericFormatValidator::DestroyNumericValidator();
    }
    ~MonthNamesScope()
    {
        QLBResourceStrings::ReloadResourceStringsFromFolder(m_original);
        GNumericFormatValidator::DestroyNumericValidator();
    }
    MonthNamesScope(const MonthNamesScope&) = delete;
    MonthNamesScope& operator=(const MonthNamesScope&) = delete;

private:
    cppstring m_original;
};
