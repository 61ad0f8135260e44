#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "fileio/ETagType.h"
#include "text/cppstring.h"

class GProgressMonitor;
struct SColor;

// The start-tag and end-tag texts of one tag, to search stored text for its elements.
struct SStartAndEndTag
{
    cppstring startTag;
    cppstring endTag;

    SStartAndEndTag(const cppstring& start, const cppstring& end) : startTag(start), endTag(end) {}
};

// The XMBL tag files: the tag-name table, the writer (static functions) and the reader (an
// object over a wide input stream that hands out one tag at a time).
//
// An element is "<Name>" content "</Name>": no attributes, no empty-element form, no escaping.
// A container's start and end tags stand on lines of their own, indented two blanks per open
// container; a leaf stands on one line. Content is written and read unchanged, so an object that
// stores free text must keep its own end tag out of it.
//
// The writer's indentation level is one process-wide counter: one writer at a time, and
// constructing a reader resets it. A reader and its stream belong to one thread.
class GFileIO
{
public:
    static constexpr wchar_t cStartTagChar = L'<';
    static constexpr wchar_t cEndTagChar = L'>';
    static constexpr wchar_t cEndTagFlagChar = L'/';
    static constexpr wchar_t cBadStartTagChar = L'?';
    static const cppstring sStartTagBegin;  // "<"
    static const cppstring sEndTagBegin;    // "</"
    static const cppstring sTagEnd;         // ">"

    // The writer's indentation level (open containers).
    static int nTab;

    // Readers with an expected size above this show a progress window.
    static constexpr std::uint64_t kProgressThreshold = 50000;

    // ---- The tag-name table ----

    // The names, in tag-number order; complete from program start.
    static const wchar_t* const kTagNames[kNumTagTypes];
    // The table as texts, filled by InitTagTypes at start-up.
    static cppstring sTagTypes[kNumTagTypes];

    // Fills sTagTypes and checks that no entry is empty.
    static void InitTagTypes();
    // The tag's name; empty for a value that is no tag number.
    static cppstring GetTagString(ETagType tag);
    // The number of the tag with exactly this name (case-sensitive); kUnknownTag when none.
    static ETagType GetTagType(const cppstring& name);

    // ---- Writing ----

    // Indentation and "<Name>"; a container then ends the line and opens a level. A leaf's
    // value is written by the caller right after it.
    static void WriteStartTag(std::wostream* stream, ETagType tag, bool container);
    // A container first closes its level and indents; then "</Name>" and the line end. The
    // container flag must match the start tag's.
    static void WriteEndTag(std::wostream* stream, ETagType tag, bool container);
    // A leaf: start tag, the content as it is, end tag.
    static void WriteLeafTag(std::wostream* stream, ETagType tag, const cppstring& content);
    // How stored flags are written: "1" or "0".
    static cppstring FlagText(bool flag) { return flag ? L"1" : L"0"; }
    // The shortest "C" text that reads back to the same double, so stored reals lose nothing;
    // "0" for what has no such text.
    static cppstring ExactRealText(double value);

    static cppstring MakeWellFormedStartTag(ETagType tag);
    static cppstring MakeWellFormedEndTag(ETagType tag);
    static SStartAndEndTag MakeStartAndEndTag(ETagType tag);

    // ---- Reading ----

    // A reader without a stream; reading with it is an error.
    GFileIO();
    // A reader over the stream, which stays the caller's. size is the expected amount of text
    // (0 when unknown); above kProgressThreshold a progress window names the input.
    GFileIO(std::wistream* stream, std::uint64_t size, const cppstring& name);
    ~GFileIO();

    GFileIO(const GFileIO&) = delete;
    GFileIO& operator=(const GFileIO&) = delete;

    // Moves to the next tag: its number, kEndTag for any end tag, kUnknownTag for a name not in
    // the table (after ResolveUnknownTag), kEndOfStream at the end. "<?" is passed over.
    ETagType GetNextTag();
    // The raw content of the element whose start tag GetNextTag just returned, up to its end
    // tag, which is consumed. Nested elements stay in the text; a missing end tag gives the
    // rest of the stream.
    cppstring GetTagContent(ETagType tag);
    // The same content, read into a buffer this reader keeps for the next such read: valid until
    // the next read. A large element (a column's cells) then costs no new buffer grown piece by
    // piece each time.
    const cppstring& GetTagContentInBuffer(ETagType tag);
    // Consumes and discards the element just found, tracing its name and the head of its content.
    void FlushTag(ETagType tag);
    // Names of unknown device sources ("RIR" ... "Source") read as the Nexbench source; any
    // other unknown name is kUnknownTag.
    ETagType ResolveUnknownTag(const cppstring& name);
    // Sets how the rest of the input is decoded, from the content of a "charset" element:
    // UTF-8, Windows code page 1252, or ISO Latin-1 for any other name. Only a GQLBStream input
    // can change.
    void OSEnableCharacterEncoding(cppstring charset);

    // Whether the input broke off (damaged or cut data, a read error) instead of ending: the
    // reader then saw kEndOfStream early, and whatever was read must be treated as damaged.
    bool IsReadFailed() const;

    std::wistream* GetStream() const { return m_pStream; }
    // What stood between "<" and ">" of the last tag found ("/" first for an end tag).
    const cppstring& GetCurrentTagText() const { return m_sCurrentTag; }
    std::uint64_t GetCharactersRead() const { return m_nCharactersRead; }
    // Null for a small input.
    GProgressMonitor* GetProgressMonitor() const { return m_pMonitor.get(); }

    // Not used on this platform; traces that it is not implemented.
    static void OSFlushEncodedStreamToFile(std::iostream& from, std::iostream& to);

    // The longest tag text kept; the rest of an overlong tag is read and dropped.
    static constexpr std::size_t kMaxTagTextLength = 256;
    // How much of a discarded element's content its trace shows.
    static constexpr std::size_t kFlushTraceHeadLength = 160;

private:
    // The next character of the stream, counted; WEOF at the end (or when the stream failed).
    std::wint_t NextCharacter();
    // Reads the current element's content up to its end tag, keeping at most keep characters
    // of it; *length receives the content's whole length.
    void ReadContent(cppstring& content, std::size_t keep, std::uint64_t* length);
    void UpdateProgress();

    std::wistream* m_pStream = nullptr;
    cppstring m_sCurrentTag;
    cppstring m_sContentBuffer;
    std::unique_ptr<GProgressMonitor> m_pMonitor;
    std::uint64_t m_nCharactersRead = 0;
    std::uint64_t m_nExpectedSize = 0;
    std::uint64_t m_nLastUpdate = 0;
    unsigned m_nProgressShift = 0;  // scales counts to the panel's 32 bits
    bool m_bUpdated = false;
    std::uint64_t m_nEndOfStreamCount = 0;
};

// Short names the readers and writers of records use. Written once: a file's own copy would clash
// with another's when the build compiles them together in one unity batch.
namespace GFileIOText
{
inline constexpr auto& WriteTag = GFileIO::WriteLeafTag;
inline constexpr auto& FlagText = GFileIO::FlagText;
inline constexpr auto& RealText = GFileIO::ExactRealText;
}  // namespace GFileIOText
