#pragma once

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <locale>
#include <string>

// How the bytes of a file become wide characters when a stream reads them. Writing is always
// UTF-8. The file layer knows the single-byte types by their older names, kept as aliases.
enum EncodingType : std::int32_t
{
    kEncodingISOLatin1 = 0,
    kEncodingUTF8 = 1,
    kEncodingWindows1252 = 2,

    kEncodingLatin1 = kEncodingISOLatin1,
    kEncodingNarrow = kEncodingWindows1252
};

// The conversion between the program's wide text (one code point per wchar_t) and file bytes.
// Objects are used directly (never installed in a locale). The conversion state's first 64-bit
// word is the byte-order-mark flag: 0 = fresh (a mark is still due on output), 1 = marked.
class GCodecvtUTF8 : public std::codecvt<wchar_t, char, std::mbstate_t>
{
public:
    GCodecvtUTF8();
    ~GCodecvtUTF8() override;

    void SetEncodingType(EncodingType type) { m_EncodingType = type; }
    EncodingType GetEncodingType() const { return m_EncodingType; }

    // Whole-text conversions, without a byte-order mark. UTF16ToUTF8 switches the facet to UTF-8;
    // UTF8ToUTF16 is DecodeReplacing ended at the first U+0000.
    void UTF16ToUTF8(std::string& out, const std::wstring& in);
    void UTF8ToUTF16(std::wstring& out, const std::string& in) const;
    // The whole of the bytes in the facet's mode, each bad sequence (and one cut by the end) as
    // one U+FFFD and the text going on after it; a U+0000 stays. True when something was replaced.
    bool DecodeReplacing(std::wstring& out, const std::string& in) const;

    // The byte-order-mark flag of a conversion state.
    static std::uint64_t GetStateWord(const std::mbstate_t& state);
    static void SetStateWord(std::mbstate_t& state, std::uint64_t word);
    static std::mbstate_t MakeState(std::uint64_t word);

    // The UTF-8 form of one character (1 to 6 bytes) into out, which holds at least 6 bytes.
    // Returns the number of bytes, or 0 for a negative character, which has no form.
    static int EncodeCharacter(wchar_t c, char* out);

    // Windows code page 1252, bytes 80-FF; the five unassigned bytes give U+0000.
    static const char32_t kHighAsciiToUTF16[128];

protected:
    result do_out(state_type& state, const intern_type* from, const intern_type* fromEnd,
                  const intern_type*& fromNext, extern_type* to, extern_type* toEnd,
                  extern_type*& toNext) const override;
    result do_in(state_type& state, const extern_type* from, const extern_type* fromEnd,
                 const extern_type*& fromNext, intern_type* to, intern_type* toEnd,
                 intern_type*& toNext) const override;
    result do_unshift(state_type& state, extern_type* to, extern_type* toEnd,
                      extern_type*& toNext) const override;
    int do_encoding() const noexcept override;
    bool do_always_noconv() const noexcept override;
    int do_length(state_type& state, const extern_type* from, const extern_type* fromEnd,
                  std::size_t max) const override;
    int do_max_length() const noexcept override;

private:
    EncodingType m_EncodingType;
};
