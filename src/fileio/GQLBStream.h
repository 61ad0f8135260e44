#pragma once

#include <cstddef>
#include <cwchar>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

#include "text/GCodecvtUTF8.h"

// The program's wide file stream. Writing produces UTF-8, as gzip (level 1) or plain bytes as
// chosen before opening; reading accepts gzip and plain files alike and decodes by the encoding
// type. The conversion state's first word is the byte-order-mark flag: 0 makes the next read look
// for (and drop) a leading EF BB BF, or the next write put one first; new buffers hold 1.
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
    bool is_open() const { return m_File != nullptr; }

    void SetDoCompression(bool compress) { m_Compress = compress; }
    bool IsDoCompression() const { return m_Compress; }
    // Takes effect with the next chunk of bytes decoded.
    void SetEncodingType(EncodingType type) { m_EncodingType = type; }
    EncodingType GetEncodingType() const { return m_EncodingType; }
    std::mbstate_t GetState() const { return m_State; }
    void SetState(std::mbstate_t state) { m_State = state; }

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Bytes are decoded in chunks of at most this many, so a change of encoding type applies
    // from the next chunk on.
    static constexpr std::size_t kChunkBytes = 255;
    static constexpr std::size_t kRawBytes = 16384;
    static constexpr std::size_t kPutChars = 1024;

    void FillRaw();
    bool WritePending();

    void* m_File = nullptr;  // gzFile
    unsigned int m_Mode = 0;
    bool m_Compress = false;
    EncodingType m_EncodingType = kEncodingUTF8;
    std::mbstate_t m_State;
    bool m_WriteFailed = false;
    bool m_TracedBadBytes = false;

    GCodecvtUTF8 m_Decoder;
    std::vector<char> m_Raw;
    std::size_t m_RawBegin = 0;
    std::size_t m_RawEnd = 0;
    bool m_RawAtEnd = false;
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
    GQLBStreambuf* rdbuf() const { return const_cast<GQLBStreambuf*>(&m_Buffer); }

private:
    GQLBStreambuf m_Buffer;
};
