// What a page object says about itself: its trace lines, and the line a screen reader gets.

#include <locale>
#include <sstream>

#include "core/GUtils.h"
#include "gx/GDrawing.h"
#include "page/GUIObject.h"
#include "text/GCharacters.h"
#include "text/GDeviceRect.h"

cppstring GUIObject::GetStdTypeNameForJAWS() { return GStdObject::GetStdTypeName(GetType()); }

cppstring GUIObject::GetJAWSText()
{
    const GDeviceRect client = GDrawing::ConvertRealPageRectToClient(GetXBounds());
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << GetStdTypeNameForJAWS() << L':' << client.left_ << L',' << client.top_ << L',' << client.right_ << L','
         << client.bottom_ << L'|';
    return text.str();
}

void GUIObject::DebugTrace()
{
    GStdObject::DebugTrace();

    const GRealRect b = GetXBounds();
    std::wostringstream entry;
    entry.imbue(std::locale::classic());
    // The size and the focus share a line.
    entry << L"    Position(m_bounds-RealRect): (" << b.left_ << L", " << b.top_ << L") (" << b.right_ << L", "
          << b.bottom_ << L")" << kOSNewlineChar;
    entry << L"\t   Size: {W:" << b.right_ - b.left_ << L" H:" << b.bottom_ - b.top_;
    entry << L"    Focused: " << m_bFocused << L" EditActive " << IsEditActive() << kOSNewlineChar;
    entry << L"    Link IDs " << GUtils::ConvertIDVectorToString(m_xLinkIDs, true, false) << kOSNewlineChar;
    entry << L"    YLink IDs " << GUtils::ConvertIDVectorToString(m_yLinkIDs, true, false) << kOSNewlineChar;
    if (IsSubordinate())
    {
        const SRealPoint offset = GetXSubordinateOffset();
        entry << L"    Subordinate to: " << m_subordinateToID << L" Offset: " << offset.x << L" " << offset.y
              << kOSNewlineChar;
    }
    GUtils::Trace(entry.str(), nullptr, nullptr, -1);

    for (const auto& [key, area] : GetElementAreaMap())
    {
        const GRealRect a = area.GetXBounds();
        std::wostringstream line;
        line.imbue(std::locale::classic());
        line << L"    Element Area: " << key << L" " << L" " << a.left_ << L" " << a.top_ << L" " << a.right_ << L" "
             << a.bottom_ << kOSNewlineChar;
        GUtils::Trace(line.str(), nullptr, nullptr, -1);
    }
}
