#include "fileio/GXMLUtils.h"

#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "core/GUtils.h"
#include "text/GTextUtils.h"

namespace
{
using Traits = std::wistream::traits_type;

// The character classes of the "C" locale, fixed here so that no locale can change them.
bool IsSpace(Traits::int_type c) { return c == 0x20 || (c >= 0x09 && c <= 0x0D); }
bool IsLetter(Traits::int_type c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool IsEnd(Traits::int_type c) { return Traits::eq_int_type(c, Traits::eof()); }

void PassOverWhiteSpace(std::wistream* in)
{
    while (IsSpace(in->peek()))
        in->get();
}

// Between top-level elements and inside tags "?" counts as white space, so the declaration's
// closing "?" is passed over.
void PassOverXMLWhiteSpace(std::wistream* in)
{
    for (Traits::int_type c = in->peek(); IsSpace(c) || c == L'?'; c = in->peek())
        in->get();
}

void PassOverXMLWhiteSpace(const cppstring& text, std::size_t& pos)
{
    while (pos < text.size() && (IsSpace(text[pos]) || text[pos] == L'?'))
        ++pos;
}

void PassOverWhiteSpace(const cppstring& text, std::size_t& pos)
{
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
}
}  // namespace

bool GXMLUtils::ReadDocument(std::wistream* in, std::list<GXMLElement*>* elements)
{
    GSTD_ASSERT(in != nullptr && elements != nullptr);
    if (in == nullptr || elements == nullptr)
        return false;
    for (GXMLElement* element : *elements)
        delete element;
    elements->clear();

    std::wstring whole;
    for (wchar_t c; in->get(c);)
        whole.push_back(c);
    std::wistringstream text(whole);
    bool failed = false;
    while (!failed && !IsEnd(text.peek()))
    {
        auto element = std::make_unique<GXMLElement>();
        if (ReadElement(&text, element.get()))
        {
            elements->push_back(element.release());
            PassOverXMLWhiteSpace(&text);
        }
        else
        {
            failed = true;
        }
    }
    return !failed && !elements->empty();
}

bool GXMLUtils::ReadElement(std::wistream* in, GXMLElement* element)
{
    GSTD_ASSERT(in != nullptr && element != nullptr);
    if (in == nullptr || element == nullptr)
        return false;
    return ReadElementAtDepth(in, element, 1) == EReadResult::kRead;
}

GXMLUtils::EReadResult GXMLUtils::ReadElementAtDepth(std::wistream* in, GXMLElement* element, int depth)
{
    if (depth > kMaxNestingDepth)
    {
        GSTD_TRACE(L"Elements nest deeper than " + GTextUtils::LongToCPPString(kMaxNestingDepth) +
                   L" levels: the file is not read");
        return EReadResult::kTooDeep;
    }

    cppstring tagText;
    if (!ReadTag(in, &tagText))
    {
        std::wstring next;
        in->clear();
        *in >> next;
        GSTD_TRACE(L"ReadTag() failed!  Next string:");
        GSTD_TRACE(cppstring(next));
        return EReadResult::kFailed;
    }

    bool isEmpty = false;
    if (!ExtractElementParts(tagText, element->GetNamePtr(), element->GetAttributesPtr(), &isEmpty))
        return EReadResult::kFailed;
    if (isEmpty)
        return EReadResult::kRead;

    if (PeekForData(in))
    {
        cppstring data;
        ReadDataToNextTag(in, &data);
        element->SetData(data);
    }

    const cppstring name = *element->GetNamePtr();
    while (!PeekForClosingTag(in, name))
    {
        auto child = std::make_unique<GXMLElement>();
        const EReadResult result = ReadElementAtDepth(in, child.get(), depth + 1);
        if (result == EReadResult::kTooDeep)
            return result;  // the whole read fails, not just this element's content
        if (result == EReadResult::kFailed)
            break;  // what was read so far stands
        element->GetChildElementsPtr()->push_back(child.release());
    }
    return EReadResult::kRead;
}

bool GXMLUtils::ReadTag(std::wistream* in, cppstring* tagText)
{
    GSTD_ASSERT(in != nullptr && tagText != nullptr);
    if (in == nullptr || tagText == nullptr)
        return false;

    for (;;)
    {
        tagText->clear();
        if (IsEnd(in->peek()))
        {
            GSTD_TRACE(L"end of file detected");
            return false;
        }
        PassOverWhiteSpace(in);
        if (in->peek() != L'<')
            return false;
        in->get();

        // "<?" runs to "?>", "<!" to "->" (comments, and whatever else starts with "!").
        wchar_t specialEnd = 0;
        if (in->peek() == L'?')
            specialEnd = L'?';
        else if (in->peek() == L'!')
            specialEnd = L'-';

        bool inQuotes = false;
        bool escaped = false;
        for (;;)
        {
            const Traits::int_type got = in->get();
            if (IsEnd(got))
                return false;
            const wchar_t c = Traits::to_char_type(got);
            const Traits::int_type next = in->peek();
            if (specialEnd != 0 && c == specialEnd && next == L'>')
            {
                tagText->push_back(c);
                in->get();
                break;
            }
            if (specialEnd == 0 && !inQuotes && c == L'>')
                break;
            if (c == L'\\')
            {
                escaped = true;
            }
            else if (c == L'"')
            {
                if (!(inQuotes && escaped))
                    inQuotes = !inQuotes;
                escaped = false;
            }
            else
            {
                escaped = false;
            }
            tagText->push_back(c);
        }

        if (tagText->compare(0, 3, L"!--") != 0)
            return true;
        // A comment: the tag wanted is the next one.
    }
}

bool GXMLUtils::ExtractElementParts(cppstring tagText, cppstring* name, std::list<SKeyValue>* attributes,
                                    bool* isEmpty)
{
    GSTD_ASSERT(name != nullptr && attributes != nullptr && isEmpty != nullptr);
    if (name == nullptr || attributes == nullptr || isEmpty == nullptr || tagText.empty())
        return false;

    std::size_t pos = 0;
    PassOverWhiteSpace(tagText, pos);
    const std::size_t nameStart = pos;
    while (pos < tagText.size() && !IsSpace(tagText[pos]))
        ++pos;
    *name = tagText.substr(nameStart, pos - nameStart);
    bool result = !name->empty();

    PassOverXMLWhiteSpace(tagText, pos);
    while (pos < tagText.size() && tagText[pos] != L'/')
    {
        SKeyValue attribute;
        while (pos < tagText.size() && tagText[pos] != L'=')
        {
            if (IsSpace(tagText[pos]))
            {
                ++pos;
                break;
            }
            attribute.key.push_back(tagText[pos++]);
        }

        PassOverXMLWhiteSpace(tagText, pos);
        const std::size_t equals = tagText.find(L'=', pos);
        pos = equals == cppstring::npos ? tagText.size() : equals + 1;
        PassOverWhiteSpace(tagText, pos);

        bool failed = false;
        if (pos < tagText.size() && tagText[pos] == L'"')
        {
            ++pos;
            if (pos == tagText.size())
                failed = true;
            while (pos < tagText.size())
            {
                const wchar_t c = tagText[pos++];
                if (c == L'"')
                    break;
                if (c == L'\\' && pos < tagText.size() && tagText[pos] == L'"')
                {
                    attribute.value.push_back(c);
                    attribute.value.push_back(tagText[pos++]);
                    continue;
                }
                attribute.value.push_back(c);
            }
        }

        if (failed)
        {
            result = false;
        }
        else
        {
            GTextUtils::ReplaceCharacterEscapesWithCharacters(&attribute.value);
            attributes->push_back(attribute);
        }
        PassOverXMLWhiteSpace(tagText, pos);
    }

    *isEmpty = tagText.back() == L'/' || tagText.back() == L'?';
    return result;
}

bool GXMLUtils::PeekForData(std::wistream* in)
{
    GSTD_ASSERT(in != nullptr);
    if (in == nullptr)
        return false;
    for (;;)
    {
        const Traits::int_type c = in->peek();
        if (IsEnd(c) || c == L'<')
            return false;
        if (!IsSpace(c))
            return true;  // any other character starts the data, "°" of "°C" included
        in->get();
    }
}

bool GXMLUtils::ReadDataToNextTag(std::wistream* in, cppstring* data)
{
    GSTD_ASSERT(in != nullptr && data != nullptr);
    if (in == nullptr || data == nullptr)
        return false;
    for (;;)
    {
        const Traits::int_type got = in->get();
        if (IsEnd(got))
            break;
        const wchar_t c = Traits::to_char_type(got);
        if (c == L'<')
        {
            const Traits::int_type next = in->peek();
            if (IsLetter(next) || next == L'_' || next == L'/')
            {
                in->putback(c);
                break;
            }
        }
        data->push_back(c);
    }
    in->clear(in->rdstate() & ~std::ios_base::failbit);
    return false;
}

bool GXMLUtils::PeekForClosingTag(std::wistream* in, const cppstring& name)
{
    GSTD_ASSERT(in != nullptr);
    if (in == nullptr)
        return false;
    PassOverWhiteSpace(in);
    if (in->peek() != L'<')
        return false;
    in->get();
    if (in->peek() != L'/')
    {
        in->putback(L'<');  // a child's start tag
        return false;
    }
    in->get();

    cppstring closing;
    for (Traits::int_type c = in->peek(); !IsEnd(c) && c != L'>' && !IsSpace(c); c = in->peek())
        closing.push_back(Traits::to_char_type(in->get()));
    if (closing != name)
    {
        // The mismatched closing tag ends this element; reading goes on in the enclosing one.
        GSTD_TRACE(L"Closing tag </" + closing + L"> found where </" + name + L"> was expected");
        return false;
    }
    for (Traits::int_type c = in->get(); !IsEnd(c) && c != L'>'; c = in->get())
    {
    }
    return true;
}

cppstring GXMLUtils::GetEncoding(std::list<GXMLElement*>*) { return cppstring(); }

cppstring GXMLUtils::GetEncoding(std::wistream*) { return cppstring(); }
