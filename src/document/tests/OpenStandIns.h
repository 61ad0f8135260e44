#pragma once

// The stand-ins of the tests of opening a document: the user who answers its alerts, the files it
// opens.

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Hooks.h"
#include "TestEnvironment.h"
#include "core/GUtils.h"
#include "text/QLBResourceStrings.h"

namespace DocumentOpenTest
{
// A file of the content in the test's home.
inline std::string WriteFile(const std::string& name, const std::string& content)
{
    const std::string path = GraphoniTest::TemporaryHome() + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// The stand-in user: every alert is kept; the answer comes from the test's rule (the first
// button when it has none).
struct StandInUser
{
    StandInUser() { Requests().clear(); Rule() = nullptr; }
    static std::vector<GUtils::SAlertRequest>& Requests()
    {
        static std::vector<GUtils::SAlertRequest> requests;
        return requests;
    }
    static std::function<int(const GUtils::SAlertRequest&)>& Rule()
    {
        static std::function<int(const GUtils::SAlertRequest&)> rule;
        return rule;
    }
    static int Answer(const GUtils::SAlertRequest& request)
    {
        Requests().push_back(request);
        return Rule() ? Rule()(request) : 0;
    }
    // An alert shows a long text as a message and an informative text below it; the blank
    // between them goes. Compared without blanks.
    static cppstring Whole(const GUtils::SAlertRequest& request) { return WithoutBlanks(request.message + request.info); }
    static cppstring WithoutBlanks(cppstring text)
    {
        std::erase_if(text, [](wchar_t c) { return c == L' ' || c == L'\n' || c == L'\r'; });
        return text;
    }
    // Whether the alert shows the resource text (its markers cut off at the first '%').
    static bool Shows(const GUtils::SAlertRequest& request, const wchar_t* key)
    {
        const cppstring text = GResourceText::Text(key);
        const cppstring head = WithoutBlanks(text.substr(0, text.find(L'%')));
        return Whole(request).compare(0, head.size(), head) == 0;
    }
    static int Count(const wchar_t* key)
    {
        int count = 0;
        for (const auto& request : Requests())
            count += Shows(request, key) ? 1 : 0;
        return count;
    }
    static bool AnyMentions(const cppstring& text)
    {
        for (const auto& request : Requests())
            if (Whole(request).find(WithoutBlanks(text)) != cppstring::npos)
                return true;
        return false;
    }
    GraphoniTest::AlertResponderScope responder{&Answer};
};

// The smallest document this program reads, and one with a header value and both marks.
inline const std::string kSmallest = "<Document><Page></Page></Document>";
inline const std::string kWhole = "<Document>\n<FileCoherence>1</FileCoherence>\n<MathType>5</MathType>\n<Page>\n</Page>\n"
                           "<Page>\n</Page>\n<FileCoherence>1</FileCoherence>\n</Document>\n";
}  // namespace DocumentOpenTest
