#pragma once

// Running the text importer's reading steps on a file, with the cells of every record poured
// into columns of a data set the test owns, and the cells written as short texts to compare.

#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GTextImportSource.h"
#include "data/SImportText.h"

namespace TextImportKit
{
inline std::wstring NumberText(double value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return L"=" + std::wstring(buffer, end);
}

// A number as "=" and its shortest form, a text as its characters between single quotes, an
// empty cell (or NaN) as "-".
inline std::wstring CellText(const GCell& cell)
{
    // An empty cell is a valid number cell without a number.
    if (cell.GetState() == kCellEmpty || (cell.GetType() == kCellNumber && std::isnan(cell.GetValue())))
        return L"-";
    if (cell.GetType() == kCellText)
        return L"'" + cell.GetText() + L"'";
    return NumberText(cell.GetValue());
}

inline std::vector<std::wstring> CellTexts(const GColumn& column)
{
    std::vector<std::wstring> texts;
    for (const GCell& cell : column.GetCells())
        texts.push_back(CellText(cell));
    return texts;
}

struct SImportedSet
{
    STextImportInfo info;
    std::vector<std::vector<std::wstring>> columns;  // cells of each column
};

struct SImportRun
{
    bool configured = false;
    bool setUp = false;
    ETextImportFormat format = kTextImportFormat_None;
    std::wstring text;  // the import text
    std::vector<SImportedSet> sets;
};

inline std::string WriteFile(const std::string& name, const std::string& bytes)
{
    const std::string path = GraphoniTest::TemporaryHome() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The test home is an ASCII path.
inline cppstring Wide(const std::string& path) { return cppstring(std::wstring(path.begin(), path.end())); }

// The three steps' reading half: configure, set up, then every record's rows into columns.
// chunkCharacters, when not 0, is how many characters the source reads from the file at a time.
inline SImportRun RunImport(const std::string& path, EFileType type, std::size_t chunkCharacters = 0)
{
    SImportRun run;
    SImportText request;
    request.m_FilePath = Wide(path);
    request.m_FileType = type;
    GTextImportSource source(nullptr);
    if (chunkCharacters > 0)
        source.SetChunkCharacters(chunkCharacters);
    run.configured = source.UserConfigure(&request);
    if (run.configured)
        run.setUp = source.SetUpOutputDataObjects(&request);
    run.format = source.GetImportFormat();
    run.text = std::wstring(request.m_Text.view());
    if (!run.setUp)
        return run;
    for (const STextImportInfo& info : source.GetImportInfos())
    {
        GDataSet owner(nullptr);
        std::vector<GColumn*> columns;
        for (std::int32_t i = 0; i < info.m_NumColumns; ++i)
        {
            auto* column = new GColumn(&owner);
            owner.GetChildPtrList().push_back(column);
            columns.push_back(column);
        }
        source.TransferRecordToColumns(&request, info, columns);
        SImportedSet set;
        set.info = info;
        for (GColumn* column : columns)
            set.columns.push_back(CellTexts(*column));
        run.sets.push_back(std::move(set));
    }
    return run;
}

inline SImportRun ImportBytes(const std::string& name, const std::string& bytes, EFileType type,
                              std::size_t chunkCharacters = 0)
{
    return RunImport(WriteFile(name, bytes), type, chunkCharacters);
}
}  // namespace TextImportKit
