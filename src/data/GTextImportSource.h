#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "data/GDataSource.h"
#include "text/cppstring.h"

class GColumn;
class GFileRef;
struct SImportText;

enum ETextImportFormat : std::int32_t
{
    kTextImportFormat_None = 0,
    kTextImportFormat_GraphoniPro2 = 1,
    kTextImportFormat_VM2Mac = 2,
    kTextImportFormat_VM2Windows = 3,
    kTextImportFormat_Raw = 4,
    kTextImportFormat_CSV = 6
};

enum ETextImportDelimiter : std::int32_t
{
    kTextImportDelimiter_Tab = 0,
    kTextImportDelimiter_Comma = 1,
    kTextImportDelimiter_Semicolon = 2
};

// The end of a record whose rows run to the end of a text that is read in chunks.
inline constexpr std::int64_t kTextImportToTheEnd = INT64_MAX;

// One data set to make from the import text: its names, where its rows lie and how they are
// written.
struct STextImportInfo
{
    cppstring m_DataSetName;
    std::int32_t m_NumColumns = 0;
    // Fields at the start of every row that belong to the data sets beside this one.
    std::int32_t m_NumLeadingFields = 0;
    // May be shorter than m_NumColumns.
    std::vector<cppstring> m_ColumnNames;
    std::vector<cppstring> m_ColumnShortNames;
    std::vector<cppstring> m_ColumnUnits;
    // Positions in the import text, in wide characters: a row that begins at or after the end
    // is not read. A text read in chunks ends at kTextImportToTheEnd.
    std::int64_t m_DataStart = 0;
    std::int64_t m_DataEnd = 0;
    std::int32_t m_Delimiter = kTextImportDelimiter_Tab;  // ETextImportDelimiter
    cppstring m_FileDecimalPoint;
    cppstring m_LocalDecimalPoint;
    // The file's decimal point becomes the user's in numeric fields before they are read.
    bool m_ConvertDecimalPoint = false;
};

// Reads a text file of one of five layouts into new data sets: one data set per block of the
// file, one column per field. It lives for one import: the source server makes it, runs
// UserConfigure, SetUpOutputDataObjects and UserGenerateData with the request (SImportText) and
// deletes it.
class GTextImportSource : public GDataSource
{
public:
    explicit GTextImportSource(GStdObject* parent);
    ~GTextImportSource() override;

    std::string GetClassnameString() const override { return "GTextImportSource"; }

    bool StopGeneratingData() override { return false; }
    // Fixes the file (the request's path, or the open panel's choice) and reads its text into
    // the request: the whole text when it is short, else its head (whole lines, at least two),
    // the rest waiting in the open file. False when there is no file or it is one that cannot be
    // imported.
    bool UserConfigure(void* request) override;
    // Recognises the layout and reads its headers; false when there is nothing to import. Only
    // the CSV and raw layouts, whose rows run to the end, leave the rest of a long text in the
    // file.
    bool SetUpOutputDataObjects(void* request) override;
    // Makes one data set per record, with its columns, and fills them; the new data sets show
    // expanded in the data browser.
    bool UserGenerateData(void* request) override;

    // A ".rir" file (exact case) cannot be imported: true, after telling the user.
    static bool IsRIRFile(const cppstring& fileName);

    // Appends the cells of the record's rows to the columns, one column per field after the
    // leading ones. Always true.
    static bool TransferDataToColumns(std::wstringstream* text, const STextImportInfo& info,
                                      const std::vector<GColumn*>& columns);
    // The same for the request's text, whole or a head with the rest in the file: the rest is
    // then decoded chunk by chunk, each chunk's complete rows read (while the next chunk is
    // decoded) and the cut row carried into the next, so memory holds two chunks and the cells.
    // Reading the rest of the file takes the request's text with it.
    bool TransferRecordToColumns(SImportText* request, const STextImportInfo& info,
                                 const std::vector<GColumn*>& columns);
    // The characters read from the file at a time (the head's size, one chunk); tests make it
    // small to put chunk boundaries where they want them.
    void SetChunkCharacters(std::size_t characters) { m_ChunkCharacters = characters > 0 ? characters : 1; }

    static cppstring FixQuotes(const cppstring& field);
    // U+201C and U+201D become straight double quotes.
    static cppstring ReplaceCurvyQuotes(const cppstring& field);
    // Three straight double quotes become one, left to right.
    static cppstring ReplaceTripleQuotes(const cppstring& field);

    // ---- Layout readers ----
    // Each reads the text from its start and appends one record per data set.
    bool GetGraphoniPro2ImportInfo(std::wstringstream* text, std::vector<STextImportInfo>* infos);
    bool GetVM2MacImportInfo(std::wstringstream* text, std::vector<STextImportInfo>* infos);
    // False when the data-set names line is empty.
    bool GetVM2WindowsImportInfo(std::wstringstream* text, std::vector<STextImportInfo>* infos);
    // False for an empty text or a first line without fields.
    bool GetRawImportInfo(std::wstringstream* text, std::vector<STextImportInfo>* infos);
    bool GetSingleHeaderImportInfo(std::wstringstream* text, std::vector<STextImportInfo>* infos);

    const cppstring& GetFileName() const { return m_FileName; }
    ETextImportFormat GetImportFormat() const { return m_ImportFormat; }
    const std::vector<STextImportInfo>& GetImportInfos() const { return m_ImportInfos; }

private:
    // Platform half: large memory about to be filled once from start to end (the text, the
    // columns' numbers).
    static void OSPrepareLargeText(void* data, std::size_t bytes);
    // Opens the file and reads its head (or its whole text) into text; false when memory runs
    // out.
    bool ReadFileText(const cppstring& path, bool utf8, std::wstringstream* text);
    // Appends up to max characters of the open file's text to text; at the end of the file it
    // closes the file, appends the closing line feed and gives false.
    bool ReadMoreText(std::wstring* text, std::size_t max);
    // The whole text into the request, for the layouts that read it all.
    bool ReadRestOfText(SImportText* request);
    bool IsTextComplete() const { return m_File == nullptr; }
    // Makes room in each column for that many more cells.
    static void ReserveRows(const std::vector<GColumn*>& columns, std::size_t rows);

    cppstring m_FileName;
    // The file while part of its text is still to be read.
    std::unique_ptr<GFileRef> m_File;
    std::size_t m_ChunkCharacters = kDefaultChunkCharacters;
    // The file's size, for the rows to expect of it.
    std::int64_t m_FileBytes = 0;
    static constexpr std::size_t kDefaultChunkCharacters = std::size_t(8) << 20;
    ETextImportFormat m_ImportFormat = kTextImportFormat_None;
    std::vector<STextImportInfo> m_ImportInfos;
};
