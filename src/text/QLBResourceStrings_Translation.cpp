#include <mutex>

#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// Translation of formula function and constant names between the English form that documents
// store and the localized form the user reads. The names are two parallel blocks of the string
// tables: a name's partner is found by its position, not by its key.

namespace
{
struct NameBlock
{
    const wchar_t* firstKey;
    const wchar_t* endKey;
    const wchar_t* firstEnglishKey;
};
const NameBlock kFunctionBlock = {L"IDSX_sin", L"IDSX_last_function", L"IDSX_sin_ENGLISH"};
const NameBlock kConstantBlock = {L"IDSX_PI", L"IDSX_USER_PARAMETER_LAST", L"IDSX_PI_ENGLISH"};

// The lists are built on first use by whichever thread translates first, and kept: one per
// operation, since each is sorted by the length of its own source names.
std::mutex s_translationMutex;
std::vector<TranslationPair> s_englishToLocalFunctions;
std::vector<TranslationPair> s_localToEnglishFunctions;
std::vector<TranslationPair> s_englishToLocalConstants;
std::vector<TranslationPair> s_localToEnglishConstants;

enum class Direction
{
    kEnglishToLocal,
    kLocalToEnglish
};

std::vector<TranslationPair> BuildList(const NameBlock& block, bool sortByEnglish)
{
    const uint64_t first = QLBResourceStrings::GetStringIndexByKey(block.firstKey);
    const uint64_t end = QLBResourceStrings::GetStringIndexByKey(block.endKey);
    const uint64_t firstEnglish = QLBResourceStrings::GetStringIndexByKey(block.firstEnglishKey);
    // A missing key has been traced; without it the block has no bounds or no partner.
    if (first == QLBResourceStrings::kNotFoundIndex || end == QLBResourceStrings::kNotFoundIndex ||
        firstEnglish == QLBResourceStrings::kNotFoundIndex)
        return {};
    return QLBResourceStrings::CreateTranslationPairsFromIndexedStrings(first, end, firstEnglish, sortByEnglish);
}

cppstring Translate(const cppstring& text, std::vector<TranslationPair>& list, const NameBlock& block,
                    Direction direction, bool shortNamesOnlyBeforeParenthesis)
{
    const bool fromEnglish = direction == Direction::kEnglishToLocal;
    std::lock_guard<std::mutex> lock(s_translationMutex);
    if (list.empty())
        list = BuildList(block, fromEnglish);

    // Every source name goes out before any target name comes in, so a target name is never
    // translated again by another pair. Only the pairs whose source occurs take part: an
    // equation holds a few of the names, and is parsed often.
    cppstring result = text;
    // A text that holds a placeholder's fence already gets every placeholder translated.
    const bool fenced = result.find(QLBResourceStrings::GetReplacementString(0).substr(0, 9)) != cppstring::npos;
    std::vector<std::size_t> replaced;
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        const cppstring& source = fromEnglish ? list[i].englishName : list[i].localizedName;
        if (source.empty() || result.find(source) == cppstring::npos)
        {
            if (fenced)
                replaced.push_back(i);
            continue;
        }
        replaced.push_back(i);
        const cppstring placeholder = QLBResourceStrings::GetReplacementString(i);
        if (shortNamesOnlyBeforeParenthesis && source.size() < 2)
            GTextUtils::StringReplace(&result, source, placeholder, L"", L"(");
        else
            GTextUtils::StringReplace(&result, source, placeholder);
    }
    for (std::size_t i : replaced)
    {
        const cppstring& target = fromEnglish ? list[i].localizedName : list[i].englishName;
        GTextUtils::StringReplace(&result, QLBResourceStrings::GetReplacementString(i), target);
    }
    return result;
}
}  // namespace

std::vector<TranslationPair> QLBResourceStrings::CreateTranslationPairsFromIndexedStrings(uint64_t firstIndex,
                                                                                         uint64_t endIndex,
                                                                                         uint64_t firstEnglishIndex,
                                                                                         bool sortByEnglish)
{
    std::vector<TranslationPair> pairs;
    if (endIndex <= firstIndex || firstEnglishIndex == kNotFoundIndex)
        return pairs;
    for (uint64_t i = firstIndex; i < endIndex; ++i)
        pairs.emplace_back(GetStringByIndex(i - firstIndex + firstEnglishIndex), GetStringByIndex(i));

    // Longest names first, so that a name inside a longer one is replaced only after the longer
    // one has gone. The exchange order is kept exactly, since it decides among equal lengths.
    auto nameLength = [sortByEnglish](const TranslationPair& pair) {
        return sortByEnglish ? pair.englishName.size() : pair.localizedName.size();
    };
    for (std::size_t p = 0; p + 1 < pairs.size(); ++p)
        for (std::size_t q = p + 1; q < pairs.size(); ++q)
            if (nameLength(pairs[q]) > nameLength(pairs[p]))
                std::swap(pairs[p], pairs[q]);
    return pairs;
}

cppstring QLBResourceStrings::GetReplacementString(uint64_t position)
{
    static const cppstring kFence = L"!@#$%^&:|";
    return kFence + GTextUtils::Size_tToCPPString(static_cast<std::size_t>(position)) + kFence;
}

cppstring QLBResourceStrings::ReplaceEnglishFunctionWithLocalFunction(const cppstring& text)
{
    return Translate(text, s_englishToLocalFunctions, kFunctionBlock, Direction::kEnglishToLocal, false);
}

cppstring QLBResourceStrings::ReplaceLocalFunctionWithEnglishFunction(const cppstring& text)
{
    // A one-letter localized name is only a function where a call follows (or at the very end).
    return Translate(text, s_localToEnglishFunctions, kFunctionBlock, Direction::kLocalToEnglish, true);
}

cppstring QLBResourceStrings::ReplaceEnglishConstantWithLocalConstant(const cppstring& text)
{
    return Translate(text, s_englishToLocalConstants, kConstantBlock, Direction::kEnglishToLocal, false);
}

cppstring QLBResourceStrings::ReplaceLocalConstantWithEnglishConstant(const cppstring& text)
{
    return Translate(text, s_localToEnglishConstants, kConstantBlock, Direction::kLocalToEnglish, false);
}

void QLBResourceStrings::ForgetTranslationPairs()
{
    std::lock_guard<std::mutex> lock(s_translationMutex);
    s_englishToLocalFunctions.clear();
    s_localToEnglishFunctions.clear();
    s_englishToLocalConstants.clear();
    s_localToEnglishConstants.clear();
}
