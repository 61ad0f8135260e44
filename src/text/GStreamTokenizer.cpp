#include "text/GStreamTokenizer.h"

#include <utility>

namespace
{
constexpr wchar_t kDoubleQuote = L'"';
}

GStreamTokenizer::GStreamTokenizer(std::wstringstream* stream, cppstring delimiters)
    : m_pBuffer(stream ? stream->rdbuf() : nullptr), m_delimiters(std::move(delimiters))
{
}

GStreamTokenizer::GStreamTokenizer(std::wiostream* stream, cppstring delimiters)
    : m_pBuffer(stream ? stream->rdbuf() : nullptr), m_delimiters(std::move(delimiters))
{
}

GStreamTokenizer::~GStreamTokenizer() = default;

void GStreamTokenizer::SetDelimiters(cppstring delimiters) { m_delimiters = std::move(delimiters); }

bool GStreamTokenizer::IsDelimeter(wchar_t c) const { return m_delimiters.find(c) != cppstring::npos; }

bool GStreamTokenizer::IsFinished()
{
    if (!m_finished && (!m_pBuffer || std::wstreambuf::traits_type::eq_int_type(
                                          m_pBuffer->sgetc(), std::wstreambuf::traits_type::eof())))
        m_finished = true;
    return m_finished;
}

// Only called when IsFinished() has just said false.
wchar_t GStreamTokenizer::Peek() const { return std::wstreambuf::traits_type::to_char_type(m_pBuffer->sgetc()); }

void GStreamTokenizer::Advance() { m_pBuffer->sbumpc(); }

void GStreamTokenizer::ConsumeDelimiter(bool consumeDelimiterRun)
{
    if (IsFinished())
        return;
    Advance();
    if (consumeDelimiterRun)
        while (!IsFinished() && IsDelimeter(Peek()))
            Advance();
}

cppstring GStreamTokenizer::NextToken(bool consumeDelimiterRun)
{
    cppstring token;
    while (!IsFinished() && !IsDelimeter(Peek()))
    {
        token += Peek();
        Advance();
    }
    ConsumeDelimiter(consumeDelimiterRun);
    return token;
}

cppstring GStreamTokenizer::NextCSVToken(bool consumeDelimiterRun)
{
    if (IsFinished() || Peek() != kDoubleQuote)
        return NextToken(consumeDelimiterRun);

    cppstring token;
    while (!IsFinished() && !IsDelimeter(Peek()))
    {
        // Delimiters inside the quotes are ordinary characters.
        while (!IsFinished() && Peek() != kDoubleQuote)
        {
            token += Peek();
            Advance();
        }
        if (!IsFinished())
        {
            token += kDoubleQuote;
            Advance();
        }
    }
    ConsumeDelimiter(consumeDelimiterRun);
    return token;
}
