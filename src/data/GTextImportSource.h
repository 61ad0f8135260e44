#pragma once

#include <cstdint>
#include <sstream>
#include <string_view>
#include <vector>

#include "data/GDataSource.h"
#include "text/cppstring.h"

class GColumn;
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
    // is not read.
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
    // the request. False when there is no file or it is one that cannot be imported.
    bool UserConfigure(void* request) override;
    // Recognises the layout and reads its headers; false when there is nothing to import.
    bool SetUpOutputDataObjects(void* request) override;

    // A ".rir" file (exact case) cannot be imported: true, after telling the user.
    static bool IsRIRFile(const cppstring& fileName);

    // Appends the cells of the record's rows to the columns, one column per field after the
    // leading ones. Always true.
    static bool TransferDataToColumns(std::wstringstream* text, const STextImportInfo& info,
                                      const std::vector<GColumn*>& columns);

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
    // Reads the file's whole text in one pass; false when memory runs out.
    static bool ReadFileText(const cppstring& path, bool utf8, std::wstringstream* text);

    cppstring m_FileName;
    ETextImportFormat m_ImportFormat = kTextImportFormat_None;
    std::vector<STextImportInfo> m_ImportInfos;
};
