#include "formula/GParser.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <new>
#include <unordered_map>

#include "core/GUtils.h"
#include "formula/GFormulaDocument.h"
#include "formula/GMathEngine.h"
#include "formula/GParserContext.h"
#include "text/GBasePreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBResourceStringsGeneration.h"

std::string GParser::m_sStringToParse;
int GParser::m_nPosition = 0;
GTreeNode* GParser::m_pRoot = nullptr;
std::vector<GTreeNode*> GParser::m_vpNode;
cppstring GParser::m_sError;
std::vector<cppstring> GParser::m_vCoefficientNames;
cppstring GParser::m_sVariableSub;
std::list<std::string> GParser::m_slFunctionNames;

namespace
{
// Fit coefficients of one equation: types 88 to 120.
constexpr std::size_t kMaxCoefficients = kNodeLastCoefficient - kNodeFirstCoefficient + 1;
}  // namespace

GTreeNode* GParser::ParseString(const cppstring& equation)
{
    std::string text = GTextUtils::ConvertUTF16WideStringToUTF8String(GMathEngine::TranslateEquationToEnglish(equation));
    if (GBasePreferences::DecimalPoint() == L',')
        text.insert(0, "#COMMA");

    m_sStringToParse = std::move(text);
    m_nPosition = 0;
    m_pRoot = nullptr;
    m_vCoefficientNames.clear();
    m_vpNode.clear();  // nodes of earlier parses belong to their callers
    m_slFunctionNames.clear();
    m_sError.clear();

    int result = 1;
    try
    {
        result = GParserRun();
    }
    catch (const GParserScannerFailure& failure)
    {
        GUtils::Trace(L"Equation not parsed: " + GTextUtils::ConvertUTF8StringToUTF16WideString(failure.what()),
                      __FILE__, __func__, __LINE__);
    }
    catch (const std::bad_alloc&)
    {
        GUtils::Trace(L"Equation not parsed: out of memory", __FILE__, __func__, __LINE__);
    }
    // Also a parse that stopped at the end of the text, which records no error text: its nodes
    // would otherwise be left to no owner.
    if (result != 0 || IsError())
        ClearTree();
    return m_pRoot;
}

GTreeNode* GParser::ParseStringWithVariableSub(cppstring equation, cppstring variable)
{
    GMathEngine::FixupEquationString(&equation, variable);
    SetVariableSub(variable);
    GTreeNode* root = ParseString(equation);
    SMathConstant pi;
    if (root && GFormulaDocument::MathConstant(QLBResourceStrings::StringValueForKey(L"IDSX_PI"), &pi))
        GTreeNode::ChangeCoeficientToConstant(root, pi);
    SetVariableSub(QLBResourceStrings::StringValueForKey(L"IDSX_DEFAULT_EQ_VAR_SUB"));
    return root;
}

void GParser::AddToAllocatedNodes(GTreeNode* node)
{
    try
    {
        m_vpNode.push_back(node);
    }
    catch (...)
    {
        // Not on the list, nobody could free it: it goes now (alone: its children are listed).
        delete node;
        throw;
    }
}

void GParser::ClearTree()
{
    for (GTreeNode* node : m_vpNode)
        delete node;  // one node: a node never frees its children
    m_vpNode.clear();
    m_pRoot = nullptr;
}

std::string GParser::PopFunctionName()
{
    if (m_slFunctionNames.empty())
        return std::string();
    std::string name = std::move(m_slFunctionNames.back());
    m_slFunctionNames.pop_back();
    return name;
}

namespace
{
// The function of each English name, the first in lexing order where names repeat; made again
// when the strings change. Main thread only, as the parser.
const std::unordered_map<std::string, ENodeType>& FunctionsByName()
{
    static std::unordered_map<std::string, ENodeType> functions;
    static uint64_t generation = 0;
    static bool made = false;
    QLBResourceStrings::LoadResourceStrings();
    if (!made || generation != GetResourceStringsGeneration())
    {
        functions.clear();
        for (ENodeType function : GTreeNode::GetFunctionsInLexingOrder())
            functions.emplace(QLBResourceStrings::GetNarrowStringByKey(GTreeNode::GetFunctionEnglishKey(function)),
                              function);
        // After the lookups, which may have loaded the strings.
        generation = GetResourceStringsGeneration();
        made = true;
    }
    return functions;
}
}  // namespace

int GParser::LexFunction(ENodeType* type, std::string* tokenValue, const char* name)
{
    const std::string scanned = name ? name : "";
    const auto& functions = FunctionsByName();
    if (const auto found = functions.find(scanned); found != functions.end())
    {
        if (type)
            *type = found->second;
        m_slFunctionNames.push_back(scanned);
        return GTreeNode::GetFunctionArgumentCount(found->second);
    }
    if (tokenValue)
        *tokenValue = scanned;
    return 0;
}

int GParser::InputString(char* buffer, int size)
{
    const std::size_t position = static_cast<std::size_t>(std::max(m_nPosition, 0));
    const std::size_t left = position < m_sStringToParse.size() ? m_sStringToParse.size() - position : 0;
    const std::size_t room = size > 1 ? static_cast<std::size_t>(size - 1) : 0;
    const std::size_t n = std::min(left, room);
    if (n == 0)
        return 0;
    std::copy_n(m_sStringToParse.data() + position, n, buffer);
    buffer[n] = '\0';
    m_nPosition += static_cast<int>(n);
    return static_cast<int>(n);
}

double GParser::LexNumber(const char* text) { return GTextUtils::StringToReal(text ? text : ""); }

unsigned long GParser::LexColumnID(const std::string& text)
{
    if (text.size() < 2)
        return 0;
    std::size_t i = 1;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    unsigned long id = 0;
    bool any = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    {
        const unsigned long digit = static_cast<unsigned long>(text[i] - '0');
        // An ID too large for the type names no object.
        if (id > (ULONG_MAX - digit) / 10)
            return ULONG_MAX;
        id = id * 10 + digit;
        any = true;
    }
    return any ? id : 0;
}

int GParser::GetCoefficientType(const char* name)
{
    const cppstring wide = GTextUtils::ConvertUTF8StringToUTF16WideString(name ? name : "");
    cppstring variable = GUtils::ToLower(m_sVariableSub);
    if (variable.empty())
        variable = QLBResourceStrings::StringValueForKey(L"IDSX_DEFAULT_EQ_VAR_SUB");
    if (GUtils::ToLower(wide) == variable)
        return kNodeVariable;
    const auto found = std::find(m_vCoefficientNames.begin(), m_vCoefficientNames.end(), wide);
    if (found != m_vCoefficientNames.end())
        return kNodeFirstCoefficient + static_cast<int>(found - m_vCoefficientNames.begin());
    if (m_vCoefficientNames.size() < kMaxCoefficients)
    {
        m_vCoefficientNames.push_back(wide);
        return kNodeFirstCoefficient + static_cast<int>(m_vCoefficientNames.size() - 1);
    }
    return GTreeNode::kUnsetNodeType;
}
