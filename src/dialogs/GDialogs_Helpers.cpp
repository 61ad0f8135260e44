// Helpers that fill and read the common kinds of dialog controls: colour pop-ups with their
// colour buttons, the decimal-places pop-up, pop-ups of resource texts, the insert-symbol menu,
// insertion at the caret and radio groups.
#include <cstdint>
#include <string>
#include <utility>

#include "core/GUtils.h"
#include "dialogs/GDialogs.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr EColor kFirstStandardColor = 0;
constexpr EColor kLastStandardColor = 46;
constexpr EColor kTransparentShownAs = 44;  // dark gray on the button for the transparent entry
constexpr int kTickColorCount = 6;

std::uint64_t IndexOf(const wchar_t* key) { return QLBResourceStrings::GetStringIndexByKey(key); }
// A key missing from the string files reads as index -1 (traced by the lookup).
bool Found(std::uint64_t index) { return index != static_cast<std::uint64_t>(-1); }
}  // namespace

void GDialogs::SetColorCombo(DlgHost* dlg, ControlKey popUp, bool allowTransparent, bool tickColors)
{
    std::vector<EColor> colors;
    if (tickColors)
    {
        for (int i = 0; i < kTickColorCount; ++i)
            colors.push_back(GXColor::GetTickColor(i));
    }
    else
    {
        for (EColor color = allowTransparent ? -2 : -1; color <= kLastStandardColor; ++color)
            colors.push_back(color);
    }
    OSSetColors(dlg, popUp, colors);
}

void GDialogs::SetMatchingComboColor(DlgHost* dlg, ControlKey popUp, SColor color, bool allowTransparent,
                                     bool tickColors)
{
    int selection = 0;
    if (tickColors)
    {
        for (int i = 1; i < kTickColorCount; ++i)
            if (GXColor::GetStandardColor(GXColor::GetTickColor(i)) == color)
            {
                selection = i;
                break;
            }
    }
    else
    {
        for (EColor i = kFirstStandardColor; i <= kLastStandardColor; ++i)
            if (GXColor::GetStandardColor(i) == color)
            {
                selection = i + 1;
                break;
            }
    }
    if (allowTransparent)
        ++selection;
    OSSetSelection(dlg, popUp, selection, false);
}

void GDialogs::OnColorCombo(DlgHost* dlg, ControlKey popUp, ControlKey button, bool allowTransparent,
                            bool tickColors)
{
    int index = -1;
    OSGetSelection(dlg, popUp, &index, false);
    bool custom = false;
    if (tickColors)
    {
        if (index >= 1 && index < kTickColorCount)
            OSSetColorButton(dlg, button, GXColor::GetStandardColor(GXColor::GetTickColor(index)));
        else
            custom = index == 0;
    }
    else if (allowTransparent && index == 0)
    {
        OSSetColorButton(dlg, button, GXColor::GetStandardColor(kTransparentShownAs));
    }
    else
    {
        const int color = index - 1 - (allowTransparent ? 1 : 0);
        if (color >= kFirstStandardColor && color <= kLastStandardColor)
            OSSetColorButton(dlg, button, GXColor::GetStandardColor(color));
        else
            custom = color == -1;
    }
    if (custom)
        OnColorButton(dlg, popUp, button, allowTransparent, tickColors);
}

void GDialogs::OnColorButton(DlgHost* dlg, ControlKey popUp, ControlKey button, bool allowTransparent,
                             bool tickColors)
{
    SColor color;
    OSGetColorButton(dlg, button, &color);
    if (!OSColorPicker(dlg, &color))
        return;
    OSSetColorButton(dlg, button, color);
    SetMatchingComboColor(dlg, popUp, color, allowTransparent, tickColors);
}

bool GDialogs::GetColor(DlgHost* dlg, ControlKey popUp, ControlKey button, SColor* color, bool* transparent)
{
    if (!GUtils::AssertPreamble(color != nullptr, __FILE__, "GDialogs::GetColor", __LINE__, cppstring()))
        return false;
    const bool result = OSGetColorButton(dlg, button, color);
    if (transparent)
    {
        int index = -1;
        OSGetSelection(dlg, popUp, &index, false);
        *transparent = index == 0;
    }
    return result;
}

bool GDialogs::OSColorPicker(DlgHost* dlg, SColor* color)
{
    if (!GSTD_ASSERT(color != nullptr))
        return false;
    if (const auto& picker = GHook<GDialogs::SColorPicker>::Get().pick)
        return picker(color);
    return OSAskUserForColor(dlg, color);
}

void GDialogs::SetDecimalPlacesCombo(DlgHost* dlg, ControlKey popUp, cppstring current, bool allowAutomatic,
                                     bool showSelection, bool decimalPlaces)
{
    const wchar_t* startKey = allowAutomatic ? L"IDSX_AUTOMATIC" : L"IDSX_0";
    if (!decimalPlaces)
    {
        startKey = L"IDSX_1";
        if (current == QLBResourceStrings::StringValueForKey(L"IDSX_AUTOMATIC") ||
            current == QLBResourceStrings::StringValueForKey(L"IDSX_0"))
            current = QLBResourceStrings::StringValueForKey(L"IDSX_1");
    }
    std::vector<cppstring> entries;
    const std::uint64_t first = IndexOf(startKey);
    const std::uint64_t last = IndexOf(L"IDSX_MAX_PRECISION");
    // A missing key lists nothing rather than a run through unrelated texts.
    if (Found(first) && Found(last))
        for (std::uint64_t i = first; i <= last; ++i)
            entries.push_back(QLBResourceStrings::GetStringByIndex(i));
    OSSetStrings(dlg, popUp, entries, current, -1, true);
    if (!showSelection)
        OSSetSelection(dlg, popUp, -1, false);
}

void GDialogs::SetStrings(DlgHost* dlg, ControlKey popUp, std::uint64_t first, std::uint64_t end,
                          const cppstring& title, int index, bool separators)
{
    std::vector<cppstring> texts;
    for (std::uint64_t i = first; i < end; ++i)
        texts.push_back(QLBResourceStrings::GetStringByIndex(i));
    OSSetStrings(dlg, popUp, texts, title, index, separators);
}

void GDialogs::SetInsertSymbolStrings(DlgHost* dlg, ControlKey menu, unsigned long a, unsigned long b,
                                      unsigned long c)
{
    std::vector<cppstring> texts;
    const std::uint64_t first = IndexOf(L"IDSX_INSERT_SYMBOL_DISPLAY01");
    const std::uint64_t end = IndexOf(L"IDSX_INSERT_SYMBOL_DISPLAY_LAST");
    if (Found(first) && Found(end))
        for (std::uint64_t i = first; i < end; ++i)
            texts.push_back(QLBResourceStrings::GetStringByIndex(i));
    OSSetInsertSymbolStrings(dlg, menu, texts, a, b, c);
}

void GDialogs::HandleInsertSymbol(DlgHost* dlg, ControlKey field, std::size_t symbol)
{
    if (symbol == cppstring::npos)
        return;
    const std::uint64_t first = IndexOf(L"IDSX_INSERT_SYMBOL01");
    if (!Found(first))
        return;
    const cppstring text = QLBResourceStrings::GetStringByIndex(first + symbol);
    OSSetFocus(dlg, field);
    EditReplaceSelection(dlg, field, text);
    OSSetInsertSymbolFont(dlg, field);
}

void GDialogs::EditReplaceSelection(DlgHost* dlg, ControlKey field, const cppstring& text)
{
    std::size_t start = static_cast<std::size_t>(-1);
    std::size_t end = static_cast<std::size_t>(-1);
    OSEditGetSelectionIndex(dlg, field, &start, &end);
    OSEditReplaceSelection(dlg, field, text);
    OSEditSetSelectionIndex(dlg, field, start + text.size(), start + text.size());
}

void GDialogs::HandleRadioGroup(DlgHost* dlg, const std::vector<ControlKey>& buttons, ControlKey chosen)
{
    for (const ControlKey& key : buttons)
        OSSetButtonValue(dlg, key, key == chosen);
}

void GDialogs::OSGetSelection(DlgHost* dlg, ControlKey popUp, std::uint64_t* index, bool flag)
{
    if (!GSTD_ASSERT(index != nullptr))
        return;
    int selection = static_cast<int>(static_cast<std::uint32_t>(*index & 0xFFFFFFFFu));
    OSGetSelection(dlg, popUp, &selection, flag);
    *index = static_cast<std::uint64_t>(static_cast<std::int64_t>(selection));
}
