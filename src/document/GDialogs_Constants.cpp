#include "document/GDialogs_Constants.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "document/GDocument.h"
#include "document/SMathConstant.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// The dialogs' helpers for the document's constants live with the document they edit.

namespace
{
void ReplaceAll(cppstring* text, const cppstring& marker, const cppstring& by)
{
    if (marker.empty())
        return;
    for (std::size_t at = text->find(marker); at != cppstring::npos; at = text->find(marker, at + by.size()))
        text->replace(at, marker.size(), by);
}

cppstring ConstantDisplay(const SMathConstant& constant)
{
    cppstring text = QLBResourceStrings::StringValueForKey(constant.units.empty() ? L"IDSX_CONSTANT_DISPLAY"
                                                                                  : L"IDSX_CONSTANT_DISPLAY_WITH_UNITS");
    ReplaceAll(&text, QLBResourceStrings::StringValueForKey(L"IDSX_CONSTANT_DISPLAY_NAME_SUB"), constant.name);
    ReplaceAll(&text, QLBResourceStrings::StringValueForKey(L"IDSX_CONSTANT_DISPLAY_VALUE_SUB"),
               GTextUtils::RealToCPPString(constant.value, constant.numPlaces, true));
    ReplaceAll(&text, QLBResourceStrings::StringValueForKey(L"IDSX_CONSTANT_DISPLAY_UNITS_SUB"), constant.units);
    return text;
}

std::vector<SMathConstant> DocumentConstants()
{
    // The document is a singleton, registered under its kind.
    auto* document = dynamic_cast<GDocument*>(GStdObject::GetStdObjectPtr(kDocumentType));
    return document ? document->GetMathConstants() : std::vector<SMathConstant>();
}
}  // namespace

long GDialogs::GetMathConstantStrings(std::vector<cppstring>* list, const cppstring& name)
{
    if (!GUtils::AssertPreamble(list != nullptr, __FILE__, "GetMathConstantStrings", __LINE__, cppstring()))
        return -1;
    const long base = static_cast<long>(list->size());
    long result = -1;
    const std::vector<SMathConstant> constants = DocumentConstants();
    for (std::size_t i = 0; i < constants.size(); ++i)
    {
        list->push_back(ConstantDisplay(constants[i]));
        if (constants[i].name == name)
            result = base + static_cast<long>(i);
    }
    return result;
}

long GDialogs::GetMathConstantStrings(std::vector<cppstring>* list, const SMathConstant& edited)
{
    if (!GUtils::AssertPreamble(list != nullptr, __FILE__, "GetMathConstantStrings", __LINE__, cppstring()))
        return -1;
    long result = -1;
    const std::vector<SMathConstant> constants = DocumentConstants();
    for (std::size_t i = 0; i < constants.size(); ++i)
    {
        const bool isEdited = constants[i].name == edited.name;
        list->push_back(ConstantDisplay(isEdited ? edited : constants[i]));
        if (isEdited)
            result = static_cast<long>(i);
    }
    return result;
}

bool GDialogs::OSEditMathConstants(std::vector<SMathConstant>* constants)
{
    if (!GSTD_ASSERT(constants != nullptr))
        return false;
    if (const auto& editor = GHook<GDialogs::SMathConstantsEditor>::Get().edit)
        return editor(constants);
    // Without an installed editor there is no constants dialog to run: nothing changes.
    GSTD_TRACE(L"*** Method/Function Not Implemented");
    return false;
}

void GDialogs::BrowseConstants(DlgHost* dlg, ControlKey popUp, ControlKey valueField, const cppstring& name)
{
    // The document is a singleton, registered under its kind.
    auto* document = dynamic_cast<GDocument*>(GStdObject::GetStdObjectPtr(kDocumentType));
    if (!GUtils::AssertPreamble(document != nullptr, __FILE__, "BrowseConstants", __LINE__, cppstring()))
        return;
    std::vector<SMathConstant> edited = document->GetMathConstants();
    if (OSEditMathConstants(&edited))
    {
        GDataApplicationServices::RecordComboUndo(
            QLBResourceStrings::StringValueForKey(L"IDSX_MATH_CONSTANTS_CHANGED"), true, false);
        std::vector<SMathConstant> old = document->GetMathConstants();
        document->SetMathConstants(edited);
        GMessenger::AppMessage(GMsg::kMathConstantsChanged, &old);
    }
    std::vector<cppstring> texts;
    const long found = GetMathConstantStrings(&texts, name);
    texts.push_back(QLBResourceStrings::StringValueForKey(L"IDSX_EDIT_CONSTANTS_COMBO"));
    const long selected = found >= 0 ? found : 0;
    OSSetDropDownUnicodeStrings(dlg, popUp, texts, cppstring(), static_cast<int>(selected), true);
    // Without constants the only entry is the edit entry: the field is emptied.
    const std::vector<SMathConstant> constants = document->GetMathConstants();
    cppstring value;
    if (static_cast<std::size_t>(selected) < constants.size())
    {
        const SMathConstant& constant = constants[static_cast<std::size_t>(selected)];
        value = GTextUtils::RealToCPPString(constant.value, constant.numPlaces,
                                            kFloatStyleGeneral, false);
    }
    OSSetControlText(dlg, valueField, value);
}
