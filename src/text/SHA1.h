#pragma once

#include <cstdint>
#include <string>

// The SHA-1 message digest (FIPS 180-1). Feed a message with Update between Reset and Final;
// the digest then stays readable until the next Final. One object serves one thread at a time.
class CSHA1
{
public:
    enum REPORT_TYPE
    {
        REPORT_HEX_SPACED = 0,  // "A9 99 3E ..."
        REPORT_DECIMAL = 1,     // "169 153 62 ..."
        REPORT_HEX_PLAIN = 2    // "A9993E..."
    };

    static constexpr std::size_t kDigestSize = 20;
    static constexpr std::size_t kBlockSize = 64;
    // The longest report plus its terminating zero.
    static constexpr std::size_t kReportBufferSize = 80;

    CSHA1();
    ~CSHA1();

    void Reset();
    void Update(const unsigned char* data, std::uint32_t length);
    void Final();

    // Feeds the whole file; the caller resets before and finishes after. False for a null path,
    // a file that cannot be opened, or a read that stops before the end of the file.
    bool HashFile(const char* path);

    // Writes the digest as text with a terminating zero into a buffer of at least
    // kReportBufferSize bytes; false, writing nothing, for a null buffer or an unknown layout.
    bool ReportHash(char* report, REPORT_TYPE type = REPORT_HEX_SPACED) const;
    // The same into a string, which changes only on success.
    bool ReportHashStl(std::string& report, REPORT_TYPE type = REPORT_HEX_SPACED) const;
    // Copies the 20 digest bytes; false for a null buffer.
    bool GetHash(unsigned char* hash) const;

private:
    void Transform(const unsigned char* block);

    std::uint32_t m_state[5] = {};
    std::uint32_t m_count[2] = {};  // message length in bits, low word first
    unsigned char m_buffer[kBlockSize] = {};
    unsigned char m_digest[kDigestSize] = {};
    std::uint32_t m_block[16] = {};  // the block being compressed, as big-endian words
};
