#include "text/base64.h"

namespace
{
const std::string base64_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                 "abcdefghijklmnopqrstuvwxyz"
                                 "0123456789+/";

unsigned char SextetValue(unsigned char c) { return static_cast<unsigned char>(base64_chars.find(static_cast<char>(c))); }
}  // namespace

// Only the ASCII letters and digits: locale-dependent classes could accept bytes outside the
// alphabet.
bool is_base64(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string base64_encode(unsigned char const* bytes, unsigned int length)
{
    std::string result;
    if (!bytes)
        return result;
    result.reserve((length + 2) / 3 * 4);

    unsigned int i = 0;
    for (; i + 3 <= length; i += 3)
    {
        const unsigned value = (unsigned(bytes[i]) << 16) | (unsigned(bytes[i + 1]) << 8) | unsigned(bytes[i + 2]);
        result += base64_chars[(value >> 18) & 63];
        result += base64_chars[(value >> 12) & 63];
        result += base64_chars[(value >> 6) & 63];
        result += base64_chars[value & 63];
    }

    const unsigned int rest = length - i;
    if (rest > 0)
    {
        unsigned value = unsigned(bytes[i]) << 16;
        if (rest == 2)
            value |= unsigned(bytes[i + 1]) << 8;
        result += base64_chars[(value >> 18) & 63];
        result += base64_chars[(value >> 12) & 63];
        result += rest == 2 ? base64_chars[(value >> 6) & 63] : '=';
        result += '=';
    }
    return result;
}

std::string base64_decode(std::string const& text)
{
    std::string result;
    unsigned char group[4];
    int pending = 0;

    for (const char ch : text)
    {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '=' || !is_base64(c))
            break;
        group[pending++] = SextetValue(c);
        if (pending == 4)
        {
            result += static_cast<char>((group[0] << 2) | (group[1] >> 4));
            result += static_cast<char>(((group[1] & 0x0F) << 4) | (group[2] >> 2));
            result += static_cast<char>(((group[2] & 0x03) << 6) | group[3]);
            pending = 0;
        }
    }

    if (pending >= 2)
        result += static_cast<char>((group[0] << 2) | (group[1] >> 4));
    if (pending == 3)
        result += static_cast<char>(((group[1] & 0x0F) << 4) | (group[2] >> 2));
    return result;
}
