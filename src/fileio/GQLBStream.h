#pragma once

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "text/GCodecvtUTF8.h"

// ---- The narrow gzip layer ----

// A narrow stream buffer over a zlib file handle. Reading accepts gzip and plain files alike
// (zlib recognises the gzip header itself); writing makes a gzip file at level 1, or with
// compression off a plain file holding exactly the bytes written. Nothing here ever flushes the
// compressed stream before closing: bytes wait in zlib's buffer until it fills or the file
// closes, so the file compresses as one piece. Positioning is not supported.
class gzstreambuf : public std::streambuf
{
public:
    gzstreambuf();
    ~gzstreambuf() override;

    gzstreambuf(const gzstreambuf&) = delete;
    gzstreambuf& operator=(const gzstreambuf&) = delete;

    // Mode: std::ios_base bits, in or out but not both, never ate or app. Reading needs compress
    // set (zlib refuses to read in transparent mode). Returns this, or null on any failure.
    gzstreambuf* open(const wchar_t* name, int mode, bool compress);
    // A byte-string name goes to zlib unchanged; compression then uses zlib's default level.
    gzstreambuf* open(const char* name, int mode, bool compress);
    // Writes what is pending and closes the handle; null when not open or when the final
    // write or zlib's close failed.
    gzstreambuf* close();
    bool is_open() const { return m_bOpened; }

    void SetDoCompression(bool compress) { m_bCompress = compress; }
    bool IsDoCompression() const { return m_bCompress; }

    // Steps the read position back one byte when a byte read lies before it in the buffer.
    void backup();
    // Whether reading stopped on damaged data (a broken or cut gzip stream, a read error) rather
    // than at the end of the file. Reading reports such an end as the end of the data.
    bool read_failed() const { return m_bReadFailed; }

protected:
    int sync() override;
    int_type underflow() override;
    int_type overflow(int_type c) override;
    // Large transfers go straight between the caller and zlib.
    std::streamsize xsgetn(char* s, std::streamsize n) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    static constexpr std::size_t kPutBackBytes = 4;
    static constexpr std::size_t kBufferBytes = 4096;

    gzstreambuf* OpenPath(const std::string& path, int mode, bool compress, bool withLevel);
    bool FlushBuffer();
    bool CanRead() const;
    bool CanWrite() const;
    // After zlib handed over fewer bytes than asked for: notes whether that was an error.
    void NoteShortRead(int got);

    void* m_File = nullptr;  // gzFile
    std::vector<char> m_Buffer;
    bool m_bOpened = false;
    int m_nMode = 0;
    bool m_bCompress = false;
    bool m_bReadFailed = false;
};

// Owns a gzstreambuf and installs it as the buffer of the stream that derives from it.
class gzstreambase : virtual public std::ios
{
public:
    gzstreambase();
    ~gzstreambase() override;

    // A failed open adds badbit.
    void open(const wchar_t* name, unsigned int mode, bool compress);
    void open(const char* name, unsigned int mode, bool compress);
    // A failed close adds badbit.
    void close();
    bool is_open() const { return m_Buffer.is_open(); }
    gzstreambuf* rdbuf() { return &m_Buffer; }

protected:
    gzstreambuf m_Buffer;
};

// The narrow stream over a gzip (or plain) file.
class gzstream : public gzstreambase, public std::iostream
{
public:
    gzstream();
    ~gzstream() override;

    void open(const wchar_t* name, unsigned int mode, bool compress) { gzstreambase::open(name, mode, compress); }
    void open(const char* name, unsigned int mode, bool compress) { gzstreambase::open(name, mode, compress); }
    gzstreambuf* rdbuf() { return gzstreambase::rdbuf(); }
};

// ---- The wide layer ----

// The program's wide file stream buffer. Writing produces UTF-8 through the gzip layer; reading
// decodes by the encoding type. The conversion state's first word is the byte-order-mark flag:
// 0 makes the next read look for (and drop) a leading EF BB BF, or the next write put one first;
// new buffers hold 1.
class GQLBStreambuf : public std::wstreambuf
{
public:
    GQLBStreambuf();
    ~GQLBStreambuf() override;

    GQLBStreambuf(const GQLBStreambuf&) = delete;
    GQLBStreambuf& operator=(const GQLBStreambuf&) = delete;

    // Modes are the std::ios_base open-mode bits: in or out, never both, never app or ate.
    // Reading needs the compression flag set (gzip and plain files both read then). Opening an
    // open buffer keeps the first file and drops the characters decoded but not yet read.
    bool open(const wchar_t* name, unsigned int mode);
    // Writes what is pending and closes the file; false when a write or the final close failed.
    bool close();
    bool is_open() const { return m_GZStream.is_open(); }

    void SetDoCompression(bool compress) { m_bCompress = compress; }
    bool IsDoCompression() const { return m_bCompress; }
    // Applies from the next character read on: characters decoded ahead under the old type and
    // not yet read are decoded again from their bytes.
    void SetEncodingType(EncodingType type);
    EncodingType GetEncodingType() const { return m_EncodingType; }
    std::mbstate_t GetState() const { return m_State; }
    void SetState(std::mbstate_t state) { m_State = state; }
    // Whether the characters ended because the file's data is damaged or cut, not at its end.
    bool IsReadFailed() { return m_GZStream.rdbuf()->read_failed(); }
    // The characters decoded and not yet read, for a reader that takes them in runs rather than
    // one call each; SkipDecoded(n) then consumes n of them (n at most the run's length).
    std::wstring_view Decoded() const { return std::wstring_view(gptr(), static_cast<std::size_t>(egptr() - gptr())); }
    void SkipDecoded(std::size_t n) { gbump(static_cast<int>(n)); }

    gzstream& GetGZStream() { return m_GZStream; }

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Bytes are decoded in chunks of at most this many: large enough that a refill is rare
    // next to the characters it yields.
    static constexpr std::size_t kChunkBytes = 4095;
    static constexpr std::size_t kRawBytes = 16384;
    static constexpr std::size_t kPutChars = 1024;

    void FillRaw();
    // Decodes bytes [begin, end) into [out, outEnd) and returns where decoding stopped in the
    // bytes; *outNext is where it stopped in the characters. Each invalid sequence becomes
    // one U+FFFD. A sequence cut by the end is left undecoded unless endsInput.
    const char* Decode(const char* begin, const char* end, bool endsInput, wchar_t* out, wchar_t* outEnd,
                       wchar_t** outNext, bool* badBytes);
    bool WritePending();

    gzstream m_GZStream;
    unsigned int m_nMode = 0;
    bool m_bCompress = false;
    EncodingType m_EncodingType = kEncodingUTF8;
    std::mbstate_t m_State;
    bool m_bWriteFailed = false;
    bool m_bTracedBadBytes = false;

    GCodecvtUTF8 m_Decoder;
    std::vector<char> m_Raw;
    std::size_t m_RawBegin = 0;
    std::size_t m_RawEnd = 0;
    bool m_bRawAtEnd = false;
    // The bytes the get area was decoded from, to decode them again after a change of type.
    std::size_t m_ChunkBegin = 0;
    std::size_t m_ChunkEnd = 0;
    bool m_bChunkEndsInput = false;
    wchar_t m_Get[kChunkBytes + 1];
    wchar_t m_Put[kPutChars];
    std::string m_Encoded;
};

class GQLBStream : public std::wiostream
{
public:
    GQLBStream();
    ~GQLBStream() override;

    void SetDoCompression(bool compress) { m_Buffer.SetDoCompression(compress); }
    void SetEncodingType(EncodingType type) { m_Buffer.SetEncodingType(type); }
    // Neither changes the stream's state flags; ask is_open after opening.
    void open(const wchar_t* name, unsigned int mode) { m_Buffer.open(name, mode); }
    bool close() { return m_Buffer.close(); }
    bool is_open() const { return m_Buffer.is_open(); }
    // Reading ends at damaged or cut data as at the end of the file; this tells the two apart.
    bool IsReadFailed() const { return rdbuf()->IsReadFailed(); }
    GQLBStreambuf* rdbuf() const { return const_cast<GQLBStreambuf*>(&m_Buffer); }

private:
    GQLBStreambuf m_Buffer;
};
