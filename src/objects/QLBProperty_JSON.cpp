// The JSON text form of property trees: the entry points and the pieces every node writes.
#include <cmath>
#include <locale>
#include <ostream>
#include <sstream>
#include <utility>

#include "core/GUtils.h"
#include "objects/QLBJSONParser.h"
#include "objects/QLBProperty.h"
#include "objects/QLBPropertyNumbers.h"

cppstring QLBProperty::GenerateJSONText(const QLBProperty* node)
{
    if (!node)
        return cppstring();
    std::wostringstream stream;
    stream.imbue(std::locale::classic());
    node->StreamJSON(stream, 0, true);
    // Moved out, not copied: the text of a long column runs to tens of megabytes.
    return std::move(stream).str();
}

cppstring QLBProperty::GenerateJSONString() const { return GenerateJSONText(this); }

QLBProperty* QLBProperty::ParseJSONText(const cppstring& text)
{
    QLBJSONParser parser(text);
    try
    {
        return parser.ExtractProperty();
    }
    catch (const QLBJSONParseException& exception)
    {
        GSTD_TRACE(cppstring(L"*** Got parse exception ") + exception.GetMessage());
        return nullptr;
    }
}

void QLBProperty::StreamJSONString(std::wostream& stream, const cppstring& text)
{
    static const wchar_t* const sHex = L"0123456789abcdef";
    stream << L'"';
    const wchar_t* run = text.data();
    const wchar_t* const end = text.data() + text.size();
    for (const wchar_t* p = run; p != end; ++p)
    {
        const wchar_t c = *p;
        if (c != L'"' && c != L'\\' && static_cast<std::uint32_t>(c) >= 0x20)
            continue;
        stream.write(run, p - run);
        run = p + 1;
        switch (c)
        {
            case L'"':
                stream << L"\\\"";
                break;
            case L'\\':
                stream << L"\\\\";
                break;
            case L'\n':
                stream << L"\\n";
                break;
            case L'\r':
                stream << L"\\r";
                break;
            case L'\t':
                stream << L"\\t";
                break;
            case L'\b':
                stream << L"\\b";
                break;
            case L'\f':
                stream << L"\\f";
                break;
            default:
            {
                const auto code = static_cast<std::uint32_t>(c);
                const wchar_t escape[] = {L'\\', L'u', L'0', L'0', sHex[(code >> 4) & 0xF], sHex[code & 0xF]};
                stream.write(escape, 6);
                break;
            }
        }
    }
    stream.write(run, end - run);
    stream << L'"';
}

void QLBProperty::StreamJSONReal(std::wostream& stream, double x, int significantDigits)
{
    if (!std::isfinite(x))
    {
        stream << L"null";
        return;
    }
    wchar_t buffer[32];
    stream.write(buffer, static_cast<std::streamsize>(QLBPropertyNumbers::WriteJSONReal(x, significantDigits, buffer)));
}

std::size_t QLBProperty::JSONMemberStart(wchar_t* buffer, bool comma, std::uint64_t level, bool formatted)
{
    std::size_t count = 0;
    if (comma)
        buffer[count++] = L',';
    if (formatted)
    {
        buffer[count++] = L'\n';
        for (std::uint64_t i = 0; i < level && i < kMaxJSONIndent; ++i)
            buffer[count++] = L'\t';
    }
    return count;
}

void QLBProperty::StreamJSONLineStart(std::wostream& stream, std::uint64_t level, bool formatted, bool comma)
{
    if (level <= kMaxJSONIndent)
    {
        // One write instead of one per character: long arrays are written line by line.
        wchar_t buffer[kMaxJSONIndent + 2];
        stream.write(buffer, static_cast<std::streamsize>(JSONMemberStart(buffer, comma, level, formatted)));
        return;
    }
    if (comma)
        stream << L',';
    if (!formatted)
        return;
    stream << L'\n';
    for (std::uint64_t i = 0; i < level; ++i)
        stream << L'\t';
}
