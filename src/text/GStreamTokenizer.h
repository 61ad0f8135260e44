#pragma once

#include <sstream>
#include <streambuf>

#include "text/cppstring.h"

// Splits the characters of a wide stream into tokens at a set of delimiter characters.
//
// The tokenizer reads through the stream's buffer, never through the stream itself, so it leaves
// the stream's state flags alone while the stream's read position follows every character taken.
// Tokenizers made one after another over the same stream therefore continue where the previous
// one stopped. The stream is not owned and must outlive the tokenizer.
class GStreamTokenizer
{
public:
    GStreamTokenizer(std::wstringstream* stream, cppstring delimiters);
    GStreamTokenizer(std::wiostream* stream, cppstring delimiters);
    virtual ~GStreamTokenizer();

    GStreamTokenizer(const GStreamTokenizer&) = delete;
    GStreamTokenizer& operator=(const GStreamTokenizer&) = delete;

    void SetDelimiters(cppstring delimiters);

    // The characters up to the next delimiter, which is consumed; with consumeDelimiterRun the
    // whole run of delimiters after the token is consumed. Empty at the end of the stream and
    // when the read position stands on a delimiter.
    cppstring NextToken(bool consumeDelimiterRun);

    // As NextToken, except that a token which begins with a double quote runs on through
    // delimiters up to a delimiter that directly follows a double quote. The quotes stay in the
    // token; removing them is the caller's task.
    cppstring NextCSVToken(bool consumeDelimiterRun);

    bool IsDelimeter(wchar_t c) const;

    // True once no character is left at the read position; stays true for good.
    bool IsFinished();

private:
    wchar_t Peek() const;
    void Advance();
    void ConsumeDelimiter(bool consumeDelimiterRun);

    std::wstreambuf* m_pBuffer = nullptr;
    bool m_finished = false;
    cppstring m_delimiters;
};
