#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <vector>

#include "formula/GTreeNode.h"
#include "text/cppstring.h"

// The front end of the expression language: equation text in, expression tree out. All state is
// static and reset at the start of each parse, so parses run on the main thread one at a time.
class GParser
{
public:
    GParser() = delete;

    // The root of a new tree, owned by the caller (GTreeNode::DeleteTree), or null. After null,
    // IsError tells whether an error text was recorded; null without one is an equation that is
    // empty or ends before it is complete.
    static GTreeNode* ParseString(const cppstring& equation);
    // The same for a curve-fit equation whose independent variable is the given name.
    static GTreeNode* ParseStringWithVariableSub(cppstring equation, cppstring variable);

    // ---- Used by the grammar and the builders ----
    static void SetRoot(GTreeNode* node) { m_pRoot = node; }
    static void AddToAllocatedNodes(GTreeNode* node);
    // Deletes, one by one, the nodes made since the parse began.
    static void ClearTree();
    // The innermost open function's name, removed from the stack; empty when none is open.
    static std::string PopFunctionName();

    // ---- Used by the scanner ----
    // The number of arguments when the name is a function (its type stored), else 0 (the name
    // kept as the token value).
    static int LexFunction(ENodeType* type, std::string* tokenValue, const char* name);
    // Copies at most size - 1 bytes of the rest of the equation and a NUL; the count copied.
    static int InputString(char* buffer, int size);
    static double LexNumber(const char* text);
    static unsigned long LexColumnID(const std::string& text);
    // kNodeVariable for the variable's name (any case of A to Z), else the coefficient type of
    // the name in this parse (88 on), -1 beyond the 33rd distinct name.
    static int GetCoefficientType(const char* name);
    static void SetVariableSub(cppstring name) { m_sVariableSub = std::move(name); }

    // ---- Errors ----
    static bool IsError() { return !m_sError.empty(); }
    static cppstring GetErrorString() { return m_sError; }
    static void SetErrorString(cppstring text) { m_sError = std::move(text); }
    // Writes the user's error text for a parse that stopped at the given token text; only the
    // first report of a parse counts, and a failure at the end of the text (empty token) writes
    // none. Answers whether it stored a text.
    static int ReportError(const std::string& tokenText);

    // The scanner's allocations of one parse stop at this many bytes: a longer equation fails
    // to parse rather than exhausting memory. Answers the limit it replaces.
    static std::size_t SetScannerMemoryLimit(std::size_t bytes);
    static std::size_t GetScannerMemoryLimit();

    // Prefixes of the tokens that calculated columns write into equations: a document constant
    // ("z" and its index), a column with its data set ("@"), a column alone ("!").
    static constexpr char kConstantPrefix = 'z';
    static constexpr char kFullColumnPrefix = '@';
    static constexpr char kColumnPrefix = '!';
    // A name or column reference of this many bytes or more is a parse error: the tokens of an
    // equation stay below this size wherever they are kept.
    static constexpr int kMaxTokenBytes = 256;

    static std::string m_sStringToParse;
    static int m_nPosition;
    static GTreeNode* m_pRoot;
    static std::vector<GTreeNode*> m_vpNode;
    static cppstring m_sError;
    static std::vector<cppstring> m_vCoefficientNames;
    static cppstring m_sVariableSub;
    static std::list<std::string> m_slFunctionNames;
};
