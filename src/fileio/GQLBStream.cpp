#include "fileio/GQLBStream.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <ios>

#include <zlib.h>

#include "core/GUtils.h"
#include "text/GTextUtils.h"

namespace
{
constexpr wchar_t kReplacementCharacter = 0xFFFD;

gzFile File(void* handle)
{
    return static_cast<gzFile>(handle);
}

bool Has(unsigned int mode, std::ios_base::openmode bit)
{
    return (mode & static_cast<unsigned int>(bit)) != 0;
}
}  // namespace

GQLBStreambuf::GQLBStreambuf() : m_State(GCodecvtUTF8::MakeState(1)), m_Raw(kRawBytes)
{
    setg(m_Get, m_Get, m_Get);
    setp(m_Put, m_Put);  // no room until a file is open for writing: every write reaches overflow
}

GQLBStreambuf::~GQLBStreambuf()
{
    close();
}

bool GQLBStreambuf::open(const wchar_t* name, unsigned int mode)
{
    if (is_open())
    {
        // The first file stays open.
        setg(m_Get, m_Get, m_Get);
        return true;
    }
    if (name == nullptr || Has(mode, std::ios_base::ate) || Has(mode, std::ios_base::app))
        return false;
    const bool reading = Has(mode, std::ios_base::in);
    const bool writing = Has(mode, std::ios_base::out);
    if (reading == writing)
        return false;

    // zlib refuses "T" (transparent) for reading: a reader must ask for compression, and then
    // reads plain files unchanged too.
    std::string zmode = reading ? "rb" : "wb";
    zmode += m_Compress ? "1" : "T";
    const std::string path = GTextUtils::ConvertUTF16WideStringToUTF8String(name);
    gzFile file = gzopen(path.c_str(), zmode.c_str());
    if (file == nullptr)
        return false;

    m_File = file;
    m_Mode = mode;
    m_WriteFailed = false;
    m_TracedBadBytes = false;
    m_RawBegin = m_RawEnd = 0;
    m_RawAtEnd = false;
    setg(m_Get, m_Get, m_Get);
    if (writing)
        setp(m_Put, m_Put + kPutChars);
    else
        setp(m_Put, m_Put);
    return true;
}

bool GQLBStreambuf::close()
{
    if (!is_open())
        return false;
    const bool written = WritePending();
    const int closed = gzclose(File(m_File));
    m_File = nullptr;
    setg(m_Get, m_Get, m_Get);
    setp(m_Put, m_Put);
    return written && !m_WriteFailed && closed == Z_OK;
}

void GQLBStreambuf::FillRaw()
{
    if (m_RawAtEnd || m_RawEnd - m_RawBegin >= kChunkBytes)
        return;
    if (m_RawBegin > 0)
    {
        std::memmove(m_Raw.data(), m_Raw.data() + m_RawBegin, m_RawEnd - m_RawBegin);
        m_RawEnd -= m_RawBegin;
        m_RawBegin = 0;
    }
    while (m_RawEnd < kChunkBytes && !m_RawAtEnd)
    {
        const int n = gzread(File(m_File), m_Raw.data() + m_RawEnd, static_cast<unsigned>(m_Raw.size() - m_RawEnd));
        if (n <= 0)
            m_RawAtEnd = true;  // a read error ends the data as the end of the file does
        else
            m_RawEnd += static_cast<std::size_t>(n);
    }
}

GQLBStreambuf::int_type GQLBStreambuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (!is_open() || !Has(m_Mode, std::ios_base::in))
        return traits_type::eof();

    FillRaw();
    if (GCodecvtUTF8::GetStateWord(m_State) == 0)
    {
        // A leading byte-order mark says UTF-8, whatever type was set, and is not text.
        static const char kMark[3] = {'\xEF', '\xBB', '\xBF'};
        if (m_RawEnd - m_RawBegin >= 3 && std::memcmp(m_Raw.data() + m_RawBegin, kMark, 3) == 0)
        {
            m_EncodingType = kEncodingUTF8;
            m_RawBegin += 3;
            FillRaw();
        }
        GCodecvtUTF8::SetStateWord(m_State, 1);
    }
    if (m_RawBegin == m_RawEnd)
        return traits_type::eof();

    // Decode one chunk. Every character consumes at least one byte, so the get area (one slot
    // per byte of the chunk) never fills before the chunk is done.
    m_Decoder.SetEncodingType(m_EncodingType);
    const char* const chunkBegin = m_Raw.data() + m_RawBegin;
    const char* const chunkEnd = chunkBegin + std::min(kChunkBytes, m_RawEnd - m_RawBegin);
    const bool chunkEndsInput = m_RawAtEnd && chunkEnd == m_Raw.data() + m_RawEnd;
    const char* from = chunkBegin;
    wchar_t* to = m_Get;
    bool badBytes = false;
    while (from < chunkEnd)
    {
        std::mbstate_t state = GCodecvtUTF8::MakeState(1);
        const char* fromNext = from;
        wchar_t* toNext = to;
        const auto result = m_Decoder.in(state, from, chunkEnd, fromNext, to, m_Get + kChunkBytes, toNext);
        from = fromNext;
        to = toNext;
        if (result == std::codecvt_base::error)
        {
            // An invalid byte costs one replacement character, not the rest of the chunk.
            *to++ = kReplacementCharacter;
            badBytes = true;
            continue;
        }
        if (from == chunkEnd)
            break;
        // What is left is a sequence cut by the end of the chunk. Where more bytes follow, they
        // complete it in the next chunk; at the end of the file it is one bad character.
        if (!chunkEndsInput)
            break;
        *to++ = kReplacementCharacter;
        badBytes = true;
        ++from;
        while (from < chunkEnd && (static_cast<unsigned char>(*from) & 0xC0u) == 0x80u)
            ++from;
    }
    m_RawBegin = static_cast<std::size_t>(from - m_Raw.data());

    if (badBytes && !m_TracedBadBytes)
    {
        m_TracedBadBytes = true;
        GSTD_TRACE(L"Invalid UTF-8 bytes in a file read: each bad sequence reads as U+FFFD");
    }
    setg(m_Get, m_Get, to);
    if (to == m_Get)
        return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

bool GQLBStreambuf::WritePending()
{
    const std::ptrdiff_t count = pptr() - pbase();
    if (count <= 0)
        return true;
    setp(pbase(), epptr());
    if (!is_open() || !Has(m_Mode, std::ios_base::out))
        return false;

    m_Encoded.clear();
    char form[6];
    for (std::ptrdiff_t i = 0; i < count; ++i)
    {
        const int length = GCodecvtUTF8::EncodeCharacter(m_Put[i], form);
        if (length == 0)
            continue;  // a negative character has no form and writes nothing
        if (GCodecvtUTF8::GetStateWord(m_State) == 0)
        {
            m_Encoded.append("\xEF\xBB\xBF");
            GCodecvtUTF8::SetStateWord(m_State, 1);
        }
        if (m_Put[i] != 0)  // U+0000 writes no byte
            m_Encoded.append(form, static_cast<std::size_t>(length));
    }
    std::size_t done = 0;
    while (done < m_Encoded.size())
    {
        const unsigned part = static_cast<unsigned>(std::min<std::size_t>(m_Encoded.size() - done, INT_MAX / 2));
        const int written = gzwrite(File(m_File), m_Encoded.data() + done, part);
        if (written <= 0 || static_cast<unsigned>(written) != part)
        {
            m_WriteFailed = true;
            return false;
        }
        done += part;
    }
    return true;
}

GQLBStreambuf::int_type GQLBStreambuf::overflow(int_type c)
{
    if (!is_open() || !Has(m_Mode, std::ios_base::out) || m_WriteFailed)
        return traits_type::eof();
    if (!WritePending())
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int GQLBStreambuf::sync()
{
    // Hands what is pending to zlib, which writes it to the file when its buffer fills or at close.
    return WritePending() ? 0 : -1;
}

GQLBStream::GQLBStream() : std::wiostream(&m_Buffer)
{
}

GQLBStream::~GQLBStream() = default;
