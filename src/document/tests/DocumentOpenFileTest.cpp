// What opening a document decides from a file's name and size and from its folder, before it
// reads a byte.
#include <gtest/gtest.h>

#include <cstdint>

#include "document/GDocument.h"
#include "fileio/GFileIO.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentOpenFileTest
{
TEST(DocumentOpen, ProgressEstimateAndWindowFollowSizeAndLowerCaseExtension)
{
    const struct
    {
        std::uint64_t size;
        const wchar_t* name;
        std::uint64_t estimate;
        bool window;
    } cases[] = {
        {10000, L"run.gmbl", 80000, true},    // compressed form: eight times
        {10000, L"run.GMBL", 10000, false},   // the same word in capitals is not that form
        {10000, L"run.cmbl", 80000, true},
        {6250, L"run.gmbl", 50000, false},    // the window needs more than the threshold
        {6251, L"run.gmbl", 50008, true},
        {50001, L"run.nmbl", 50001, true},
        {50000, L"notes.txt", 50000, false},
        {10000, L"gmbl", 10000, false},       // no extension at all
        {10000, L"archive.gmbl.bak", 10000, false},
    };
    for (const auto& c : cases)
    {
        const std::uint64_t estimate = GDocument::GetOpenProgressEstimate(c.size, c.name);
        EXPECT_EQ(estimate, c.estimate) << c.name << " " << c.size;
        EXPECT_EQ(estimate > GFileIO::kProgressThreshold, c.window) << c.name << " " << c.size;
    }
}

TEST(DocumentOpen, ChosenFolderIsRememberedByAPlainPrefixOfTheDefaultFolder)
{
    const struct
    {
        const wchar_t* folder;
        const wchar_t* defaultFolder;
        bool remembered;
    } cases[] = {
        {L"/home/ann/Labs/", L"/home/ann/Labs/", true},
        {L"/home/ann/Labs/Week 2/", L"/home/ann/Labs/", true},
        {L"/home/ann/Labs", L"/home/ann/Lab", true},  // a longer name counts too: a text prefix
        {L"/media/usb/", L"/home/ann/Labs/", false},
        {L"/home/ann/", L"/home/ann/Labs/", false},
        {L"/anywhere/", L"", true},                   // no default folder holds every folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(GDocument::IsInDefaultOpenFolder(c.folder, c.defaultFolder), c.remembered) << c.folder;
}
}  // namespace InDocumentOpenFileTest
