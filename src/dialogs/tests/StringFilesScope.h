#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "dialogs/GNumericFormatValidator.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// String files of a test's own for the length of the scope: the string files are read again from
// a copy without the entries of the dropped keys and with the appended lines at the end of the
// English file (a key written again replaces the earlier one, at a new position), and the
// validator is made again from them. At the end the program's string files come back and the
// next validator reads them.
class StringFilesScope
{
public:
    StringFilesScope(const std::vector<std::string>& droppedKeys, const std::string& appendedLines)
        : m_original(QLBResourceStrings::OSGetResourcesFolder())
    {
        static int serial = 0;
        const std::filesystem::path from = GTextUtils::ConvertUTF16WideStringToUTF8String(m_original);
        const std::filesystem::path folder =
            std::filesystem::path(GraphoniTest::TemporaryHome()) / ("string-files-" + std::to_string(++serial));
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(from))
        {
            if (!entry.is_regular_file() || entry.path().extension() != ".txt")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ofstream out(folder / entry.path().filename(), std::ios::binary);
            std::string line;
            while (std::getline(in, line))
            {
                bool dropped = false;
                for (const std::string& key : droppedKeys)
                    dropped = dropped || line.rfind(key + " ", 0) == 0;
                if (!dropped)
                    out << line << '\n';
            }
            if (entry.path().filename() == "EnglishStrings.txt")
                out << appendedLines;
        }
        QLBResourceStrings::ReloadResourceStringsFromFolder(
            GTextUtils::ConvertUTF8StringToUTF16WideString(folder.string()));
        GNumericFormatValidator::DestroyNumericValidator();
    }
    ~StringFilesScope()
    {
        QLBResourceStrings::ReloadResourceStringsFromFolder(m_original);
        GNumericFormatValidator::DestroyNumericValidator();
    }
    StringFilesScope(const StringFilesScope&) = delete;
    StringFilesScope& operator=(const StringFilesScope&) = delete;

private:
    cppstring m_original;
};

// Short month names of a test's own, January to December.
class MonthNamesScope : public StringFilesScope
{
public:
    explicit MonthNamesScope(const std::vector<std::string>& names) : StringFilesScope({}, Lines(names)) {}

private:
    static std::string Lines(const std::vector<std::string>& names)
    {
        std::ostringstream lines;
        for (std::size_t i = 0; i < names.size(); ++i)
            lines << "IDSX_SHORT_MONTH_NAME" << (i == 0 ? std::string() : std::to_string(i)) << " \"" << names[i]
                  << "\"\n";
        return lines.str();
    }
};
