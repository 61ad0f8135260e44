// The text importer on a file holding the input, through Import text and Import CSV: every
// layout reader, the cells of every row and the data sets and columns made in the data world.
// Every column of an imported data set holds one cell per row, and no more rows than lines; the
// same holds when the text is read from the file a few characters at a time.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GTextImportSource.h"
#include "data/SImportText.h"

namespace
{
void Import(const std::string& path, EFileType type, std::size_t lines, std::size_t chunkCharacters = 0)
{
    // A data world of the harness's own for each import; the importer finds it by its ID.
    auto world = std::make_unique<GDataWorld>(nullptr);

    SImportText request;
    request.m_FilePath = cppstring(std::wstring(path.begin(), path.end()));
    request.m_FileType = type;
    GTextImportSource source(nullptr);
    if (chunkCharacters > 0)
        source.SetChunkCharacters(chunkCharacters);
    if (source.UserConfigure(&request) && source.SetUpOutputDataObjects(&request))
        source.UserGenerateData(&request);

    for (GStdObject* child : world->GetChildPtrList())
    {
        auto* dataSet = dynamic_cast<GDataSet*>(child);
        if (dataSet == nullptr)
            std::abort();
        const StdIDVector columns = dataSet->GetColumnIDs(true);
        for (StdIDT id : columns)
        {
            const GColumn* column = dataSet->GetColumn(id);
            const GColumn* first = dataSet->GetColumn(columns.front());
            if (column == nullptr || column->GetNumberOfCells() != first->GetNumberOfCells() ||
                column->GetNumberOfCells() > lines + 1)
                std::abort();
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    const FuzzSupport::ScratchFile input(data, size);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < size; ++i)
        lines += data[i] == '\n' || data[i] == '\r';
    Import(input.Path(), kFileTypeText, lines);
    Import(input.Path(), kFileTypeCSV, lines);
    Import(input.Path(), kFileTypeText, lines, 3);
    Import(input.Path(), kFileTypeCSV, lines, 3);
    return 0;
}
