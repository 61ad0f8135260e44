#include "fileio/GFileIO.h"

#include <algorithm>
#include <climits>
#include <istream>
#include <regex>
#include <string_view>

#include "core/GUtils.h"
#include "core/GProgressMonitor.h"
#include "fileio/GQLBStream.h"
#include "text/GTextRegex.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

std::wint_t GFileIO::NextCharacter()
{
    if (!m_pStream->good())
        return WEOF;
    std::wstreambuf* const buffer = m_pStream->rdbuf();
    const std::wistream::int_type c =
        buffer != nullptr ? buffer->sbumpc() : std::wistream::traits_type::eof();
    if (std::wistream::traits_type::eq_int_type(c, std::wistream::traits_type::eof()))
    {
        // A damaged or cut gzip file ends its characters early, as a clean end would: the read
        // must fail rather than hand over an empty or partial document.
        auto* const fileBuffer = dynamic_cast<GQLBStreambuf*>(buffer);
        const bool damaged = fileBuffer != nullptr && fileBuffer->IsReadFailed();
        if (damaged)
            GSTD_TRACE(L"The file's data is damaged or cut: reading stops with an error");
        m_pStream->setstate(std::ios_base::eofbit | std::ios_base::failbit |
                            (damaged ? std::ios_base::badbit : std::ios_base::goodbit));
        return WEOF;
    }
    ++m_nCharactersRead;
    return static_cast<std::wint_t>(c);
}

bool GFileIO::IsReadFailed() const
{
    return m_pStream != nullptr && m_pStream->bad();
}

ETagType GFileIO::GetNextTag()
{
    if (!GSTD_ASSERT(m_pStream != nullptr))
        return kEndOfStream;

    // Pass over text between tags and over "<?" (an XML declaration).
    for (;;)
    {
        const std::wint_t c = NextCharacter();
        if (c == WEOF)
            return kEndOfStream;
        if (c == static_cast<std::wint_t>(cStartTagChar))
        {
            std::wstreambuf* const buffer = m_pStream->rdbuf();
            if (buffer == nullptr || buffer->sgetc() != static_cast<std::wistream::int_type>(cBadStartTagChar))
                break;
        }
    }

    // The tag text is bounded: a "<" without a ">" in damaged text must not collect the rest of
    // the file as a name.
    m_sCurrentTag.clear();
    bool closed = false;
    for (;;)
    {
        const std::wint_t c = NextCharacter();
        if (c == WEOF)
            break;
        if (c == static_cast<std::wint_t>(cEndTagChar))
        {
            closed = true;
            break;
        }
        if (m_sCurrentTag.size() < kMaxTagTextLength)
            m_sCurrentTag.push_back(static_cast<wchar_t>(c));
    }

    ETagType result = kUnknownTag;
    if (closed)
    {
        if (!m_sCurrentTag.empty() && m_sCurrentTag[0] == cEndTagFlagChar)
            return kEndTag;
        result = GetTagType(m_sCurrentTag);
    }
    if (result == kUnknownTag)
        result = ResolveUnknownTag(m_sCurrentTag);
    return result;
}

ETagType GFileIO::ResolveUnknownTag(const cppstring& name)
{
    // Device sources this program does not know are read as the Nexbench source.
    static const std::wregex kUnknownSource(L"RIR.*Source", std::regex_constants::ECMAScript);
    return GTextRegex::qlb_regex_match(name, kUnknownSource) ? kTagRIRNexbenchSource : kUnknownTag;
}

void GFileIO::ReadContent(cppstring& content, std::size_t keep, std::uint64_t* length)
{
    std::uint64_t total = 0;
    auto append = [&](wchar_t c) {
        if (content.size() < keep)
            content.push_back(c);
        ++total;
    };

    // A file's characters are taken straight from its decoded run up to the next "<": one
    // search and one append instead of a call per character (a column's cells are megabytes).
    auto* const fileBuffer = dynamic_cast<GQLBStreambuf*>(m_pStream->rdbuf());
    auto takeRun = [&] {
        if (fileBuffer == nullptr || !m_pStream->good())
            return;
        const std::wstring_view run = fileBuffer->Decoded();
        const std::size_t stop = std::min(run.find(cStartTagChar), run.size());
        if (stop == 0)
            return;
        if (content.size() < keep)
            content.append(run.substr(0, std::min(stop, keep - content.size())));
        total += stop;
        m_nCharactersRead += stop;
        fileBuffer->SkipDecoded(stop);
        UpdateProgress();
    };

    bool atEnd = false;
    for (;;)
    {
        takeRun();
        const std::wint_t c = NextCharacter();
        if (c == WEOF)
        {
            atEnd = true;
            break;
        }
        if (c != static_cast<std::wint_t>(cStartTagChar))
        {
            append(static_cast<wchar_t>(c));
        }
        else
        {
            const std::wint_t next = NextCharacter();
            if (next == WEOF)
            {
                append(cStartTagChar);
                atEnd = true;
                break;
            }
            if (next != static_cast<std::wint_t>(cEndTagFlagChar))
            {
                append(cStartTagChar);
                append(static_cast<wchar_t>(next));
            }
            else
            {
                cppstring name;
                bool closed = false;
                for (;;)
                {
                    const std::wint_t n = NextCharacter();
                    if (n == WEOF)
                        break;
                    if (n == static_cast<std::wint_t>(cEndTagChar))
                    {
                        closed = true;
                        break;
                    }
                    name.push_back(static_cast<wchar_t>(n));
                }
                if (name == m_sCurrentTag)
                {
                    atEnd = !closed;
                    break;
                }
                // End tags of other elements stay part of the text.
                append(cStartTagChar);
                append(cEndTagFlagChar);
                for (wchar_t n : name)
                    append(n);
                if (!closed)
                {
                    atEnd = true;
                    break;
                }
                append(cEndTagChar);
            }
        }
        UpdateProgress();
    }

    if (atEnd)
    {
        // The first end of the stream is the normal one: the outermost read loop offers the
        // end-of-stream value to FlushTag, which lands here once.
        ++m_nEndOfStreamCount;
        if (m_nEndOfStreamCount == 2 && GUtils::IsLogOpen())
            GUtils::WriteToLog(L"Unexpected eof in GFileIO::GetTagContent", __FILE__, "GetTagContent", __LINE__);
    }
    if (length != nullptr)
        *length = total;
}

cppstring GFileIO::GetTagContent(ETagType)
{
    cppstring content;
    if (!GSTD_ASSERT(m_pStream != nullptr))
        return content;
    ReadContent(content, cppstring::npos, nullptr);
    return content;
}

const cppstring& GFileIO::GetTagContentInBuffer(ETagType)
{
    m_sContentBuffer.clear();
    if (GSTD_ASSERT(m_pStream != nullptr))
        ReadContent(m_sContentBuffer, cppstring::npos, nullptr);
    return m_sContentBuffer;
}

void GFileIO::FlushTag(ETagType tag)
{
    if (!GSTD_ASSERT(m_pStream != nullptr))
        return;
    // An element nobody reads may be huge (a column's cells): keep and trace only its head.
    std::uint64_t length = 0;
    cppstring head;
    ReadContent(head, kFlushTraceHeadLength, &length);
    if (tag == kEndOfStream)
        return;
    cppstring text = L"Ignoring tag " + GTextUtils::LongToCPPString(tag) + L" <" + m_sCurrentTag + L"> contents: " + head;
    if (length > head.size())
        text += L"... (" + GTextUtils::LongToCPPString(static_cast<long>(length)) + L" characters)";
    GUtils::Trace(text, __FILE__, "FlushTag", __LINE__);
}

void GFileIO::UpdateProgress()
{
    if (!m_pMonitor)
        return;
    if (m_bUpdated && m_nCharactersRead - m_nLastUpdate <= m_nExpectedSize / 10)
        return;
    const std::uint64_t scaled = std::min(m_nCharactersRead >> m_nProgressShift, m_nExpectedSize >> m_nProgressShift);
    m_pMonitor->SetMonitorProgress(static_cast<std::uint32_t>(scaled));
    m_pMonitor->SetMonitorStatusText(GTextUtils::StringReplace(
        QLBResourceStrings::StringValueForKey(L"IDSX_FILE_OPEN_SUBSTRING"),
        QLBResourceStrings::StringValueForKey(L"IDSX_FILE_OPEN_SUBSTRING_SUB"), m_sCurrentTag));
    m_pMonitor->OSUpdateMonitor();
    m_nLastUpdate = m_nCharactersRead;
    m_bUpdated = true;
}
