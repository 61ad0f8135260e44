#pragma once

// What the tests of saving the document share, with the brain (app tests) or without it (the
// document's): the file's bytes and folder, a data set of rows, a save as an export, the document
// given a file of its own.

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "text/GTextUtils.h"

namespace DocumentSaveTest
{
inline std::time_t FixedClock() { return 1'700'000'000; }

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline bool IsGzip(const std::string& bytes) { return bytes.size() > 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b'; }

// The names in the folder, hidden ones included.
inline std::vector<std::string> FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A data set of two columns with the rows given.
inline void AddData(GDataWorld* world, std::size_t rows)
{
    GDataSet* dataSet = GraphoniTest::AddDataSet(world, L"Run 1", {L"Time", L"Temperature"});
    std::vector<double> time(rows);
    std::vector<double> temperature(rows);
    for (std::size_t row = 0; row < rows; ++row)
    {
        time[row] = 0.05 * static_cast<double>(row);
        temperature[row] = 21.5 + static_cast<double>(row % 97) / 7.0;
    }
    dataSet->GetColumnByIndex(0)->AddValueCells(time);
    dataSet->GetColumnByIndex(1)->AddValueCells(temperature);
}

// Saves to the path as an export does: the document's own file and dirty mark stay.
inline bool SaveCopy(GDocument* document, const std::string& path)
{
    GFileRef target(GUTF8Text::Wide(path).c_str());
    return document->DoSaveCurrentFile(kFileSaveUser, false, &target, cppstring(), true, false);
}

// Makes the path the document's own file, with unsaved changes.
inline void UseFile(GDocument* document, const std::string& path)
{
    document->SetFileRef(GFileRef(GUTF8Text::Wide(path).c_str()));
    document->SetFileName(GUTF8Text::Wide(std::filesystem::path(path).filename().string()));
    document->SetDirty(true);
}
}  // namespace DocumentSaveTest
