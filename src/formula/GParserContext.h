#pragma once

// Between the parse entry, the grammar and the scanner: one parse's context. Private to the
// formula area's parser.

#include <deque>
#include <stdexcept>
#include <string>

struct GParserContext
{
    void* scanner = nullptr;
    // The text of the token read last; empty at the end of the text.
    std::string lastText;
    // Texts of names and column references handed to the grammar, alive for the whole parse.
    std::deque<std::string> texts;
};

// The scanner cannot go on (it could not get memory for its buffer): the parse fails.
class GParserScannerFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Runs the grammar over GParser::m_sStringToParse: 0 accepted, 1 rejected, 2 out of stack. Throws
// GParserScannerFailure when the scanner fails.
int GParserRun();
