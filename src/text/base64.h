#pragma once

#include <string>

// Base64 with the standard alphabet and "=" padding (RFC 4648, section 4), no line breaks.
std::string base64_encode(unsigned char const* bytes, unsigned int length);

// Decodes up to the first character that is not part of the alphabet ("=", white space, line
// breaks and anything else end the decoding); never fails.
std::string base64_decode(std::string const& text);

// A character of the alphabet.
bool is_base64(unsigned char c);
