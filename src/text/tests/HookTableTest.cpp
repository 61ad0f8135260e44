#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <cctype>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "text/GSourceTree.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InHookTableTest
{
// The table of hooks in docs/areas.md against the code: every hook of the one shape (GHook<SX>)
// that src/ or platform/ names has one row, and the row names the files that install it, or says
// that nothing in the program installs it yet (and what will) or that only tests do.
namespace
{
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The program's sources (not their tests), as paths relative to their area's root (src/ or
// platform/linux/), with their text.
std::map<std::string, std::string> ProgramSources()
{
    std::map<std::string, std::string> sources;
    const fs::path tree(GSourceTree::Folder());
    for (const fs::path& root : {tree / "src", tree / "platform" / "linux"})
    {
        for (const auto& entry : fs::recursive_directory_iterator(root))
        {
            const fs::path& path = entry.path();
            const std::string relative = path.lexically_relative(root).generic_string();
            if (!entry.is_regular_file() || relative.find("/tests/") != std::string::npos ||
                (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            if (relative == "text/GHook.h")
                continue;  // the template itself
            sources[relative] = ReadAll(path);
        }
    }
    return sources;
}

// The bundles named as GHook<...> in text.
std::set<std::string> HooksNamedIn(const std::string& text)
{
    std::set<std::string> hooks;
    const std::string opening = "GHook<";
    for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1))
    {
        std::size_t end = at + opening.size();
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_' || text[end] == ':'))
            ++end;
        if (end < text.size() && text[end] == '>' && end > at + opening.size())
            hooks.insert(text.substr(at + opening.size(), end - at - opening.size()));
    }
    return hooks;
}

struct SRow
{
    std::string hook;
    std::string installedBy;
};

// The rows of the table of hooks whose first cell names a GHook<...>.
std::vector<SRow> TableRows()
{
    std::vector<SRow> rows;
    std::istringstream areas(ReadAll(fs::path(GSourceTree::Folder()) / "docs" / "areas.md"));
    const std::regex hook(R"(^\|\s*`GHook<([A-Za-z_:]+)>`)");
    std::string line;
    while (std::getline(areas, line))
    {
        std::smatch match;
        if (!std::regex_search(line, match, hook))
            continue;
        std::vector<std::string> cells;
        std::istringstream cellStream(line.substr(1));
        std::string cell;
        while (std::getline(cellStream, cell, '|'))
            cells.push_back(cell);
        rows.push_back({match[1].str(), cells.size() > 2 ? cells[2] : std::string()});
    }
    return rows;
}

TEST(HookTable, EveryHookOfTheCodeHasOneRowAndEveryRowAHookOfTheCode)
{
    std::set<std::string> inCode;
    for (const auto& [path, text] : ProgramSources())
        inCode.merge(HooksNamedIn(text));
    ASSERT_FALSE(inCode.empty());

    std::map<std::string, int> rowsOf;
    for (const SRow& row : TableRows())
        ++rowsOf[row.hook];
    for (const std::string& hook : inCode)
        EXPECT_EQ(rowsOf[hook], 1) << "GHook<" << hook << "> in docs/areas.md's table of hooks";
    for (const auto& [hook, count] : rowsOf)
        EXPECT_TRUE(inCode.count(hook)) << "the table lists GHook<" << hook << ">, which no source names";
}

TEST(HookTable, EachRowNamesTheFilesThatInstallItsHook)
{
    const std::map<std::string, std::string> sources = ProgramSources();
    const std::regex fileName(R"(`([A-Za-z_/]+\.(?:cpp|h))`)");
    for (const SRow& row : TableRows())
    {
        std::set<std::string> installers;
        for (const auto& [path, text] : sources)
            if (text.find("GHook<" + row.hook + ">::Install(") != std::string::npos)
                installers.insert(path);
        std::set<std::string> named;
        for (auto it = std::sregex_iterator(row.installedBy.begin(), row.installedBy.end(), fileName);
             it != std::sregex_iterator(); ++it)
            named.insert((*it)[1].str());
        EXPECT_EQ(named, installers) << "GHook<" << row.hook << ">: the files of its \"installed by\" cell";
        if (installers.empty())
        {
            EXPECT_TRUE(row.installedBy.find("not installed yet") != std::string::npos ||
                        row.installedBy.find("tests only") != std::string::npos)
                << "GHook<" << row.hook << "> has no installer: say \"not installed yet\" and what will, or \"tests only\"";
        }
    }
}
}  // namespace
}  // namespace InHookTableTest
