#include "fileio/GQLBStream.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <ios>
#include <locale>

#include <zlib.h>

#include "core/GUtils.h"
#include "text/GTextUtils.h"

namespace
{
constexpr wchar_t kReplacementCharacter = 0xFFFD;
// zlib's own buffer; larger than its default so that big documents move in big pieces.
constexpr unsigned kZlibBufferBytes = 128 * 1024;

gzFile File(void* handle)
{
    return static_cast<gzFile>(handle);
}

bool HasMode(unsigned int mode, std::ios_base::openmode bit)
{
    return (mode & static_cast<unsigned int>(bit)) != 0;
}
}  // namespace

// ------------------------------------------------------------------------------------------
// gzstreambuf

gzstreambuf::gzstreambuf() : m_Buffer(kPutBackBytes + kBufferBytes)
{
    char* const data = m_Buffer.data();
    setg(data + kPutBackBytes, data + kPutBackBytes, data + kPutBackBytes);
    setp(data, data);
}

gzstreambuf::~gzstreambuf()
{
    close();
}

gzstreambuf* gzstreambuf::open(const wchar_t* name, int mode, bool compress)
{
    if (name == nullptr)
        return nullptr;
    return OpenPath(GTextUtils::ConvertUTF16WideStringToUTF8String(name), mode, compress, true);
}

gzstreambuf* gzstreambuf::open(const char* name, int mode, bool compress)
{
    if (name == nullptr)
        return nullptr;
    return OpenPath(name, mode, compress, false);
}

gzstreambuf* gzstreambuf::OpenPath(const std::string& path, int mode, bool compress, bool withLevel)
{
    if (is_open())
        return nullptr;
    const unsigned bits = static_cast<unsigned>(mode);
    const bool reading = HasMode(bits, std::ios_base::in);
    const bool writing = HasMode(bits, std::ios_base::out);
    if (HasMode(bits, std::ios_base::ate) || HasMode(bits, std::ios_base::app) || reading == writing)
        return nullptr;

    // "T" asks zlib for plain bytes; zlib refuses it for reading, so readers ask for compression
    // and then read plain files unchanged too.
    std::string zmode = reading ? "rb" : "wb";
    if (!compress)
        zmode += "T";
    else if (withLevel)
        zmode += "1";
    gzFile file = gzopen(path.c_str(), zmode.c_str());
    if (file == nullptr)
        return nullptr;
    gzbuffer(file, kZlibBufferBytes);

    m_File = file;
    m_bOpened = true;
    m_nMode = mode;
    m_bCompress = compress;
    m_bReadFailed = false;
    char* const data = m_Buffer.data();
    setg(data + kPutBackBytes, data + kPutBackBytes, data + kPutBackBytes);
    // One byte stays free, so overflow always has room for the character it is given.
    if (writing)
        setp(data, data + m_Buffer.size() - 1);
    else
        setp(data, data);
    return this;
}

gzstreambuf* gzstreambuf::close()
{
    if (!is_open())
        return nullptr;
    const bool flushed = !CanWrite() || FlushBuffer();
    m_bOpened = false;
    const int closed = gzclose(File(m_File));
    m_File = nullptr;
    char* const data = m_Buffer.data();
    setg(data + kPutBackBytes, data + kPutBackBytes, data + kPutBackBytes);
    setp(data, data);
    return flushed && closed == Z_OK ? this : nullptr;
}

bool gzstreambuf::CanRead() const
{
    return is_open() && HasMode(static_cast<unsigned>(m_nMode), std::ios_base::in);
}

bool gzstreambuf::CanWrite() const
{
    return is_open() && HasMode(static_cast<unsigned>(m_nMode), std::ios_base::out);
}

void gzstreambuf::NoteShortRead(int got)
{
    // zlib hands over less than asked only at the end of the data or on an error. A damaged
    // stream gives -1 (or 0 with the bytes of the damaged piece dropped); a cut one ends early
    // with Z_BUF_ERROR ("unexpected end of file"). Both must not pass for a clean end.
    int error = Z_OK;
    gzerror(File(m_File), &error);
    if (got < 0 || error != Z_OK)
        m_bReadFailed = true;
}

void gzstreambuf::backup()
{
    if (eback() < gptr())
        gbump(-1);
}

gzstreambuf::int_type gzstreambuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (!CanRead())
        return traits_type::eof();

    // Keep up to four bytes before the read position, so that the last bytes read can be handed
    // back.
    char* const data = m_Buffer.data();
    const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(gptr() - eback()), kPutBackBytes);
    std::memmove(data + kPutBackBytes - kept, gptr() - kept, kept);
    const int n = gzread(File(m_File), data + kPutBackBytes, static_cast<unsigned>(kBufferBytes));
    if (n < static_cast<int>(kBufferBytes))
        NoteShortRead(n);
    if (n <= 0)
    {
        setg(data + kPutBackBytes - kept, data + kPutBackBytes, data + kPutBackBytes);
        return traits_type::eof();  // a read error ends the data as the end of the file does
    }
    setg(data + kPutBackBytes - kept, data + kPutBackBytes, data + kPutBackBytes + n);
    return traits_type::to_int_type(*gptr());
}

std::streamsize gzstreambuf::xsgetn(char* s, std::streamsize n)
{
    std::streamsize done = 0;
    while (done < n)
    {
        const std::streamsize available = egptr() - gptr();
        if (available > 0)
        {
            const std::streamsize part = std::min(available, n - done);
            std::memcpy(s + done, gptr(), static_cast<std::size_t>(part));
            gbump(static_cast<int>(part));
            done += part;
            continue;
        }
        if (!CanRead())
            break;
        if (n - done >= static_cast<std::streamsize>(kBufferBytes))
        {
            const unsigned part = static_cast<unsigned>(std::min<std::streamsize>(n - done, INT_MAX / 2));
            const int got = gzread(File(m_File), s + done, part);
            if (got < static_cast<int>(part))
                NoteShortRead(got);
            if (got <= 0)
                break;
            done += got;
            continue;
        }
        if (traits_type::eq_int_type(underflow(), traits_type::eof()))
            break;
    }
    return done;
}

bool gzstreambuf::FlushBuffer()
{
    const std::ptrdiff_t count = pptr() - pbase();
    if (count <= 0)
        return true;
    const int written = gzwrite(File(m_File), pbase(), static_cast<unsigned>(count));
    pbump(static_cast<int>(-count));
    return written == count;
}

gzstreambuf::int_type gzstreambuf::overflow(int_type c)
{
    if (!CanWrite())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
    {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    if (!FlushBuffer())
        return traits_type::eof();
    return traits_type::not_eof(c);
}

std::streamsize gzstreambuf::xsputn(const char* s, std::streamsize n)
{
    if (!CanWrite() || n <= 0)
        return 0;
    if (n <= epptr() - pptr())
    {
        std::memcpy(pptr(), s, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    if (!FlushBuffer())
        return 0;
    if (n < epptr() - pbase())
    {
        std::memcpy(pptr(), s, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    std::streamsize done = 0;
    while (done < n)
    {
        const unsigned part = static_cast<unsigned>(std::min<std::streamsize>(n - done, INT_MAX / 2));
        const int written = gzwrite(File(m_File), s + done, part);
        if (written <= 0)
            break;
        done += written;
        if (static_cast<unsigned>(written) != part)
            break;
    }
    return done;
}

int gzstreambuf::sync()
{
    // Hands the buffered bytes to zlib; the compressed stream is not flushed, which would cost
    // compression and a marker in the file each time.
    if (CanWrite() && pptr() > pbase())
        return FlushBuffer() ? 0 : -1;
    return 0;
}

// ------------------------------------------------------------------------------------------
// gzstreambase, gzstream

gzstreambase::gzstreambase()
{
    init(&m_Buffer);
}

gzstreambase::~gzstreambase()
{
    m_Buffer.close();
}

void gzstreambase::open(const wchar_t* name, unsigned int mode, bool compress)
{
    if (m_Buffer.open(name, static_cast<int>(mode), compress) == nullptr)
        clear(rdstate() | std::ios_base::badbit);
}

void gzstreambase::open(const char* name, unsigned int mode, bool compress)
{
    if (m_Buffer.open(name, static_cast<int>(mode), compress) == nullptr)
        clear(rdstate() | std::ios_base::badbit);
}

void gzstreambase::close()
{
    if (m_Buffer.is_open() && m_Buffer.close() == nullptr)
        clear(rdstate() | std::ios_base::badbit);
}

gzstream::gzstream() : std::iostream(gzstreambase::rdbuf())
{
}

gzstream::~gzstream() = default;

// ------------------------------------------------------------------------------------------
// GQLBStreambuf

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
    m_GZStream.clear();
    m_GZStream.open(name, mode, m_bCompress);
    if (!m_GZStream.is_open())
        return false;

    m_nMode = mode;
    m_bWriteFailed = false;
    m_bTracedBadBytes = false;
    m_RawBegin = m_RawEnd = 0;
    m_ChunkBegin = m_ChunkEnd = 0;
    m_bChunkEndsInput = false;
    m_bRawAtEnd = false;
    setg(m_Get, m_Get, m_Get);
    if (HasMode(mode, std::ios_base::out))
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
    const bool closed = m_GZStream.rdbuf()->close() != nullptr;
    if (!closed)
        m_GZStream.setstate(std::ios_base::badbit);
    setg(m_Get, m_Get, m_Get);
    setp(m_Put, m_Put);
    return written && !m_bWriteFailed && closed;
}

void GQLBStreambuf::SetEncodingType(EncodingType type)
{
    if (type != m_EncodingType && gptr() < egptr())
    {
        // Characters decoded ahead under the old type are dropped and their bytes decoded again
        // under the new one: find where the first of them began by decoding the chunk once more,
        // as far as the characters already read.
        std::vector<wchar_t> buffer(kChunkBytes + 1);
        wchar_t* const scratch = buffer.data();
        wchar_t* scratchNext = scratch;
        bool badBytes = false;
        m_Decoder.SetEncodingType(m_EncodingType);
        const char* const stop = Decode(m_Raw.data() + m_ChunkBegin, m_Raw.data() + m_ChunkEnd, m_bChunkEndsInput,
                                        scratch, scratch + (gptr() - eback()), &scratchNext, &badBytes);
        m_RawBegin = static_cast<std::size_t>(stop - m_Raw.data());
        setg(m_Get, m_Get, m_Get);
    }
    m_EncodingType = type;
}

void GQLBStreambuf::FillRaw()
{
    if (m_bRawAtEnd || m_RawEnd - m_RawBegin >= kChunkBytes)
        return;
    if (m_RawBegin > 0)
    {
        std::memmove(m_Raw.data(), m_Raw.data() + m_RawBegin, m_RawEnd - m_RawBegin);
        m_RawEnd -= m_RawBegin;
        m_RawBegin = 0;
    }
    const std::streamsize wanted = static_cast<std::streamsize>(m_Raw.size() - m_RawEnd);
    const std::streamsize got = m_GZStream.rdbuf()->sgetn(m_Raw.data() + m_RawEnd, wanted);
    if (got > 0)
        m_RawEnd += static_cast<std::size_t>(got);
    if (got < wanted)
        m_bRawAtEnd = true;  // zlib answers short only at the end of the data or on an error
}

const char* GQLBStreambuf::Decode(const char* begin, const char* end, bool endsInput, wchar_t* out,
                                  wchar_t* outEnd, wchar_t** outNext, bool* badBytes)
{
    const char* from = begin;
    wchar_t* to = out;
    while (from < end && to < outEnd)
    {
        std::mbstate_t state = GCodecvtUTF8::MakeState(1);
        const char* fromNext = from;
        wchar_t* toNext = to;
        const auto result = m_Decoder.in(state, from, end, fromNext, to, outEnd, toNext);
        from = fromNext;
        to = toNext;
        if (result == std::codecvt_base::error)
        {
            // An invalid byte costs one replacement character, not the rest of the chunk. The
            // decoder stops with room left, so there is room for it.
            *to++ = kReplacementCharacter;
            *badBytes = true;
            continue;
        }
        if (from == end || to == outEnd)
            break;
        // What is left is a sequence cut by the end of the bytes. Where more bytes follow, they
        // complete it in the next chunk; at the end of the file it is one bad character.
        if (!endsInput)
            break;
        *to++ = kReplacementCharacter;
        *badBytes = true;
        ++from;
        while (from < end && (static_cast<unsigned char>(*from) & 0xC0u) == 0x80u)
            ++from;
    }
    *outNext = to;
    return from;
}

GQLBStreambuf::int_type GQLBStreambuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (!is_open() || !HasMode(m_nMode, std::ios_base::in))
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
    m_ChunkBegin = m_RawBegin;
    m_ChunkEnd = m_RawBegin + std::min(kChunkBytes, m_RawEnd - m_RawBegin);
    m_bChunkEndsInput = m_bRawAtEnd && m_ChunkEnd == m_RawEnd;
    wchar_t* to = m_Get;
    bool badBytes = false;
    const char* const stop = Decode(m_Raw.data() + m_ChunkBegin, m_Raw.data() + m_ChunkEnd, m_bChunkEndsInput,
                                    m_Get, m_Get + kChunkBytes, &to, &badBytes);
    m_RawBegin = static_cast<std::size_t>(stop - m_Raw.data());

    if (badBytes && !m_bTracedBadBytes)
    {
        m_bTracedBadBytes = true;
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
    if (!is_open() || !HasMode(m_nMode, std::ios_base::out))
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
    const std::streamsize size = static_cast<std::streamsize>(m_Encoded.size());
    if (m_GZStream.rdbuf()->sputn(m_Encoded.data(), size) != size)
    {
        m_bWriteFailed = true;
        m_GZStream.setstate(std::ios_base::failbit);
        return false;
    }
    return true;
}

GQLBStreambuf::int_type GQLBStreambuf::overflow(int_type c)
{
    if (!is_open() || !HasMode(m_nMode, std::ios_base::out) || m_bWriteFailed)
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
    // Hands what is pending to zlib, which writes it to the file when its buffer fills or at
    // close; the compressed stream itself is never flushed early.
    if (!WritePending())
        return -1;
    if (is_open() && HasMode(m_nMode, std::ios_base::out))
        return m_GZStream.rdbuf()->pubsync();
    return 0;
}

// ------------------------------------------------------------------------------------------
// GQLBStream

GQLBStream::GQLBStream() : std::wiostream(&m_Buffer)
{
}

GQLBStream::~GQLBStream() = default;
