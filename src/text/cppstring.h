#pragma once

#include <string>
#include <utility>

// The text type of the whole program: one 32-bit code point per element (wchar_t is 32 bits on
// Linux). It only adds constructors to the standard wide string, so it passes wherever a
// std::wstring is expected.
class cppstring : public std::wstring
{
public:
    cppstring() = default;
    cppstring(const wchar_t* text) : std::wstring(text) {}
    cppstring(wchar_t* text) : std::wstring(text) {}
    // One character, whatever its value: U+0000 gives a text of length 1.
    cppstring(wchar_t c) : std::wstring(1, c) {}
    cppstring(std::wstring text) : std::wstring(std::move(text)) {}
    // The base's counted forms: count copies of c, and the first length characters of text
    // (U+0000 included).
    cppstring(size_type count, wchar_t c) : std::wstring(count, c) {}
    cppstring(const wchar_t* text, size_type length) : std::wstring(text, length) {}

    cppstring(const cppstring&) = default;
    cppstring& operator=(const cppstring&) = default;
    cppstring(cppstring&& other) noexcept : std::wstring(std::move(static_cast<std::wstring&>(other)))
    {
        other.clear();
    }
    cppstring& operator=(cppstring&& other) noexcept
    {
        std::wstring::operator=(std::move(static_cast<std::wstring&>(other)));
        other.clear();
        return *this;
    }
    ~cppstring() = default;
};

// Ordered containers and hashing use the base string's ordering.
template <>
struct std::hash<cppstring>
{
    std::size_t operator()(const cppstring& s) const noexcept { return std::hash<std::wstring>()(s); }
};
