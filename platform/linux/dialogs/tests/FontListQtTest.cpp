// The font list is the system's list of families, read once.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

#include "dialogs/GDialogs.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InFontListQtTest
{
TEST(FontListQt, ListsTheInstalledFamiliesAndReplacesTheCallersVector)
{
    std::vector<cppstring> expected;
    for (const QString& family : QFontDatabase::families())
        expected.emplace_back(family.toStdWString());
    ASSERT_FALSE(expected.empty()) << "no fonts installed: the test cannot tell a listing from none";
    std::vector<cppstring> names{L"stale entry"};
    GDialogs::OSGetAllFontNames(&names);
    EXPECT_EQ(names, expected);
    std::vector<cppstring> again{L"x", L"y"};
    GDialogs::OSGetAllFontNames(&again);
    EXPECT_EQ(again, expected);
}
}  // namespace InFontListQtTest
