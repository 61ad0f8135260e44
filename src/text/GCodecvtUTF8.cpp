#include "text/GCodecvtUTF8.h"

#include <algorithm>
#include <cstring>
#include <locale>

static_assert(sizeof(wchar_t) == 4, "the wide text holds one 32-bit code point per element");
static_assert(sizeof(std::mbstate_t) >= sizeof(std::uint64_t),
              "the byte-order-mark flag lives in the first 64-bit word of the conversion state");

const char32_t GCodecvtUTF8::kHighAsciiToUTF16[128] = {
    // 80-8F
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0000, 0x017D, 0x0000,
    // 90-9F
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178,
    // A0-FF are the Latin-1 code points themselves
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF,
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,
};

namespace
{
constexpr unsigned char kByteOrderMark[3] = {0xEF, 0xBB, 0xBF};

enum class DecodeStep
{
    kDecoded,     // a character was decoded
    kIncomplete,  // the input ends inside a sequence that is good so far: nothing consumed
    kBadLead,     // a byte that starts no well-formed sequence: that byte consumed
    kBadTrail     // a byte that cannot continue the sequence: the bytes before it consumed
};

// Decodes one sequence at p, whose first byte is 80 or above, by the forms of RFC 3629: no
// overlong forms, no surrogate codes, nothing above U+10FFFF. The second byte's range depends on
// the lead (E0, ED, F0 and F4 narrow it), which rules those out before any value is built; every
// character decoded therefore lies far below the stream's end marker. A bad sequence is cut
// where it stops being a prefix of a well-formed one (the Unicode "maximal subpart"). Never looks
// at bytes at or past end.
inline DecodeStep DecodeOne(const unsigned char* p, const unsigned char* end, std::uint32_t& value,
                            const unsigned char*& next)
{
    const unsigned char lead = *p;
    int length;
    std::uint32_t v;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0xC2)
    {
        // Continuation bytes, and C0 and C1, which could only start overlong forms.
        next = p + 1;
        return DecodeStep::kBadLead;
    }
    if (lead < 0xE0)
    {
        length = 2;
        v = lead & 0x1Fu;
    }
    else if (lead < 0xF0)
    {
        length = 3;
        v = lead & 0x0Fu;
        if (lead == 0xE0)
            low = 0xA0;  // below: overlong
        else if (lead == 0xED)
            high = 0x9F;  // above: surrogate codes
    }
    else if (lead < 0xF5)
    {
        length = 4;
        v = lead & 0x07u;
        if (lead == 0xF0)
            low = 0x90;  // below: overlong
        else if (lead == 0xF4)
            high = 0x8F;  // above: beyond U+10FFFF
    }
    else
    {
        // F5-FF: the old five- and six-byte forms and bytes that never occur.
        next = p + 1;
        return DecodeStep::kBadLead;
    }

    const unsigned char* q = p + 1;
    if (q == end)
    {
        next = p;
        return DecodeStep::kIncomplete;
    }
    if (*q < low || *q > high)
    {
        next = q;
        return DecodeStep::kBadTrail;
    }
    v = (v << 6) | (*q & 0x3Fu);
    for (int k = 2; k < length; ++k)
    {
        ++q;
        if (q == end)
        {
            next = p;
            return DecodeStep::kIncomplete;
        }
        if ((*q & 0xC0u) != 0x80u)
        {
            next = q;
            return DecodeStep::kBadTrail;
        }
        v = (v << 6) | (*q & 0x3Fu);
    }
    value = v;
    next = q + 1;
    return DecodeStep::kDecoded;
}

constexpr wchar_t kReplacementCharacter = 0xFFFD;
static_assert(static_cast<std::wint_t>(0x10FFFF) != WEOF, "no decoded character can be the end marker");
}  // namespace

GCodecvtUTF8::GCodecvtUTF8() : std::codecvt<wchar_t, char, std::mbstate_t>(std::size_t(0)), m_EncodingType(kEncodingUTF8)
{
}

GCodecvtUTF8::~GCodecvtUTF8() = default;

std::uint64_t GCodecvtUTF8::GetStateWord(const std::mbstate_t& state)
{
    std::uint64_t word = 0;
    std::memcpy(&word, &state, sizeof word);
    return word;
}

void GCodecvtUTF8::SetStateWord(std::mbstate_t& state, std::uint64_t word)
{
    std::memcpy(&state, &word, sizeof word);
}

std::mbstate_t GCodecvtUTF8::MakeState(std::uint64_t word)
{
    std::mbstate_t state{};
    SetStateWord(state, word);
    return state;
}

int GCodecvtUTF8::EncodeCharacter(wchar_t c, char* out)
{
    const std::int32_t value = static_cast<std::int32_t>(c);
    if (value < 0)
        return 0;
    const std::uint32_t u = static_cast<std::uint32_t>(value);
    int length;
    unsigned char lead;
    if (u < 0x80u)
    {
        out[0] = static_cast<char>(u);
        return 1;
    }
    else if (u < 0x800u)
    {
        length = 2;
        lead = static_cast<unsigned char>(0xC0u | (u >> 6));
    }
    else if (u < 0x10000u)
    {
        length = 3;
        lead = static_cast<unsigned char>(0xE0u | (u >> 12));
    }
    else if (u < 0x200000u)
    {
        length = 4;
        lead = static_cast<unsigned char>(0xF0u | (u >> 18));
    }
    else if (u < 0x4000000u)
    {
        length = 5;
        lead = static_cast<unsigned char>(0xF8u | (u >> 24));
    }
    else
    {
        length = 6;
        lead = static_cast<unsigned char>(0xFCu | ((u >> 30) & 3u));
    }
    out[0] = static_cast<char>(lead);
    for (int i = 1; i < length; ++i)
    {
        const int shift = 6 * (length - 1 - i);
        out[i] = static_cast<char>(0x80u | ((u >> shift) & 0x3Fu));
    }
    return length;
}

GCodecvtUTF8::result GCodecvtUTF8::do_out(state_type& state, const intern_type* from,
                                          const intern_type* fromEnd, const intern_type*& fromNext,
                                          extern_type* to, extern_type* toEnd,
                                          extern_type*& toNext) const
{
    fromNext = from;
    toNext = to;
    char form[6];
    while (fromNext != fromEnd && toNext != toEnd)
    {
        const int length = EncodeCharacter(*fromNext, form);
        if (length == 0)
            return error;
        if (GetStateWord(state) == 0)
        {
            // The mark goes only where it fits whole; otherwise nothing is written and the mark
            // stays due for the next call.
            if (toEnd - toNext < 3)
                break;
            std::memcpy(toNext, kByteOrderMark, 3);
            toNext += 3;
            SetStateWord(state, 1);
        }
        if (toEnd - toNext < length)
            break;
        std::memcpy(toNext, form, static_cast<std::size_t>(length));
        toNext += length;
        ++fromNext;
    }
    return fromNext == from ? partial : ok;
}

GCodecvtUTF8::result GCodecvtUTF8::do_in(state_type& state, const extern_type* from,
                                         const extern_type* fromEnd, const extern_type*& fromNext,
                                         intern_type* to, intern_type* toEnd,
                                         intern_type*& toNext) const
{
    fromNext = from;
    toNext = to;

    if (m_EncodingType != kEncodingUTF8)
    {
        const std::size_t n = std::min(static_cast<std::size_t>(fromEnd - from), static_cast<std::size_t>(toEnd - to));
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(from);
        if (m_EncodingType == kEncodingWindows1252)
        {
            for (std::size_t i = 0; i < n; ++i)
                to[i] = bytes[i] < 0x80 ? static_cast<wchar_t>(bytes[i])
                                        : static_cast<wchar_t>(kHighAsciiToUTF16[bytes[i] - 0x80]);
        }
        else
        {
            for (std::size_t i = 0; i < n; ++i)
                to[i] = static_cast<wchar_t>(bytes[i]);
        }
        fromNext = from + n;
        toNext = to + n;
        return ok;
    }

    const unsigned char* p = reinterpret_cast<const unsigned char*>(from);
    const unsigned char* const end = reinterpret_cast<const unsigned char*>(fromEnd);
    bool marked = GetStateWord(state) != 0;
    while (p != end && toNext != toEnd)
    {
        // Plain ASCII needs no sequence logic: a run of it is widened eight bytes at a time
        // (documents are mostly ASCII, and megabytes of it).
        if (*p < 0x80)
        {
            const std::size_t room =
                std::min(static_cast<std::size_t>(end - p), static_cast<std::size_t>(toEnd - toNext));
            std::size_t n = 0;
            for (; n + 8 <= room; n += 8)
            {
                std::uint64_t eight = 0;
                std::memcpy(&eight, p + n, sizeof eight);
                if ((eight & 0x8080808080808080ULL) != 0)
                    break;
                for (std::size_t i = 0; i < 8; ++i)
                    toNext[n + i] = static_cast<wchar_t>(p[n + i]);
            }
            for (; n < room && p[n] < 0x80; ++n)
                toNext[n] = static_cast<wchar_t>(p[n]);
            p += n;
            toNext += n;
            if (!marked)
            {
                SetStateWord(state, 1);
                marked = true;
            }
            continue;
        }
        std::uint32_t value = 0;
        const unsigned char* next = p;
        const DecodeStep step = DecodeOne(p, end, value, next);
        if (step == DecodeStep::kIncomplete)
            break;
        if (step != DecodeStep::kDecoded)
        {
            fromNext = reinterpret_cast<const extern_type*>(next);
            return error;
        }
        p = next;
        if (!marked)
        {
            SetStateWord(state, 1);
            marked = true;
        }
        *toNext++ = static_cast<wchar_t>(value);
    }
    fromNext = reinterpret_cast<const extern_type*>(p);
    return fromNext == from ? partial : ok;
}

GCodecvtUTF8::result GCodecvtUTF8::do_unshift(state_type&, extern_type* to, extern_type*,
                                              extern_type*& toNext) const
{
    toNext = to;
    return ok;
}

int GCodecvtUTF8::do_encoding() const noexcept
{
    return m_EncodingType == kEncodingUTF8 ? 0 : 1;
}

bool GCodecvtUTF8::do_always_noconv() const noexcept
{
    return false;
}

int GCodecvtUTF8::do_length(state_type&, const extern_type* from, const extern_type* fromEnd,
                            std::size_t max) const
{
    if (m_EncodingType != kEncodingUTF8)
        return static_cast<int>(std::min(max, static_cast<std::size_t>(fromEnd - from)));

    // Decoding one character at a time touches no state the caller could see.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(from);
    const unsigned char* const end = reinterpret_cast<const unsigned char*>(fromEnd);
    std::size_t count = 0;
    while (count < max && p != end)
    {
        ++count;
        if (*p < 0x80)
        {
            ++p;
            continue;
        }
        std::uint32_t value = 0;
        const unsigned char* next = p;
        if (DecodeOne(p, end, value, next) != DecodeStep::kDecoded)
            break;
        p = next;
    }
    return static_cast<int>(p - reinterpret_cast<const unsigned char*>(from));
}

int GCodecvtUTF8::do_max_length() const noexcept
{
    return m_EncodingType == kEncodingUTF8 ? 4 : 1;
}

void GCodecvtUTF8::UTF16ToUTF8(std::string& out, const std::wstring& in)
{
    m_EncodingType = kEncodingUTF8;
    out.clear();
    if (in.empty())
        return;

    // The text ends at the first character without a form (negative) or at U+0000; measure up to
    // there so the conversion writes straight into the result.
    std::size_t count = 0;
    std::size_t bytes = 0;
    char form[6];
    for (; count < in.size(); ++count)
    {
        const wchar_t c = in[count];
        if (c == 0)
            break;
        const int length = EncodeCharacter(c, form);
        if (length == 0)
            break;
        bytes += static_cast<std::size_t>(length);
    }
    if (bytes == 0)
        return;

    out.resize(bytes);
    std::mbstate_t state = MakeState(1);  // no byte-order mark
    const wchar_t* fromNext = nullptr;
    char* toNext = nullptr;
    do_out(state, in.data(), in.data() + count, fromNext, out.data(), out.data() + bytes, toNext);
    out.resize(static_cast<std::size_t>(toNext - out.data()));
}

bool GCodecvtUTF8::DecodeReplacing(std::wstring& out, const std::string& in) const
{
    out.clear();
    if (in.empty())
        return false;

    // Every character and every replacement takes at least one byte, so one wide slot per byte
    // is always enough.
    out.resize(in.size());
    const char* from = in.data();
    const char* const end = in.data() + in.size();
    wchar_t* to = out.data();
    wchar_t* const toEnd = out.data() + out.size();
    bool replaced = false;
    while (from != end)
    {
        std::mbstate_t state = MakeState(1);
        const char* fromNext = from;
        wchar_t* toNext = to;
        const result r = do_in(state, from, end, fromNext, to, toEnd, toNext);
        from = fromNext;
        to = toNext;
        if (r == error)
        {
            // One replacement for each bad sequence; the text goes on after it.
            *to++ = kReplacementCharacter;
            replaced = true;
            continue;
        }
        if (from == end)
            break;
        // The text ends inside a sequence that was good so far: one replacement for what is left.
        *to++ = kReplacementCharacter;
        replaced = true;
        break;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return replaced;
}

void GCodecvtUTF8::UTF8ToUTF16(std::wstring& out, const std::string& in) const
{
    DecodeReplacing(out, in);
    if (const wchar_t* nul = std::wmemchr(out.data(), L'\0', out.size()))
        out.resize(static_cast<std::size_t>(nul - out.data()));
}
