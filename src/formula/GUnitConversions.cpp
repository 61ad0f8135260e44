#include "formula/GUnitConversions.h"

#include <cstddef>
#include <ios>
#include <list>
#include <memory>
#include <utility>

#include "core/GUtils.h"
#include "fileio/GFileRef.h"
#include "fileio/GXMLElement.h"
#include "fileio/GXMLUtils.h"
#include "formula/GParser.h"
#include "formula/GTreeNode.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBLocalizableSensorStrings.h"

const cppstring GUnitConversions::kUnitConversionFamilyTagAttr_UseForAxisConversion = L"UseForAxisConversion";
const cppstring GUnitConversions::kUnitConversionTag = L"UnitConversion";
const cppstring GUnitConversions::kUnitConversionTagAttr_From = L"From";
const cppstring GUnitConversions::kUnitConversionTagAttr_To = L"To";
const cppstring GUnitConversions::kUnitConversionTagAttr_Equation = L"Equation";
const cppstring GUnitConversions::kUnitConversionTagAttr_FromMin = L"FromMin";
const cppstring GUnitConversions::kUnitConversionTagAttr_FromMax = L"FromMax";
const cppstring GUnitConversions::kUnitConversionTagAttr_ToMin = L"ToMin";
const cppstring GUnitConversions::kUnitConversionTagAttr_ToMax = L"ToMax";
const cppstring GUnitConversions::kUnitNameTag = L"UnitName";
const cppstring GUnitConversions::kUnitNameTagAttr_RealName = L"RealName";
const cppstring GUnitConversions::kUnitNameTagAttr_DisplayedName = L"DisplayedName";
const cppstring GUnitConversions::kUnitConversionsFileName = L"UnitConversions.xml";

std::vector<SUnitConversionFamily> GUnitConversions::gvUnitConversions;

namespace
{
void TraceProblem(const cppstring& text, const char* function, int line)
{
    GUtils::Trace(text, __FILE__, function, line);
}

// The elements the reader made, deleted with their children however the load ends.
struct ElementList
{
    std::list<GXMLElement*> elements;
    ElementList() = default;
    ElementList(const ElementList&) = delete;
    ElementList& operator=(const ElementList&) = delete;
    ~ElementList()
    {
        for (GXMLElement* element : elements)
            delete element;
    }
};

// One child of a family element into the family; false (with its trace) stops the load.
bool ReadFamilyChild(GXMLElement* child, SUnitConversionFamily* family)
{
    if (child->IsNamed(GUnitConversions::kUnitConversionTag))
    {
        cppstring from;
        cppstring to;
        cppstring equation;
        if (!child->GetAttributeValue(GUnitConversions::kUnitConversionTagAttr_From, &from) ||
            !child->GetAttributeValue(GUnitConversions::kUnitConversionTagAttr_To, &to) ||
            !child->GetAttributeValue(GUnitConversions::kUnitConversionTagAttr_Equation, &equation))
        {
            TraceProblem(L"Problem with Unit Conversion", __func__, __LINE__);
            return false;
        }
        SUnitConversion conversion;
        conversion.fromUnits = QLBLocalizableSensorStrings::GetLocalizedSensorString(from);
        conversion.toUnits = QLBLocalizableSensorStrings::GetLocalizedSensorString(to);
        conversion.equation = equation;
        conversion.useForAxisConversion = family->useForAxisConversion;
        conversion.tree = GTreeNode::MakeSharedTree(GParser::ParseString(equation));
        if (!conversion.tree)
        {
            TraceProblem(L"Problem with parsing Unit Conversion " + conversion.fromUnits + L" to " + conversion.toUnits,
                         __func__, __LINE__);
            return false;
        }
        // A sensor converts every reading through evaluation at one value, which computes only
        // part of the language: an equation that needs more would show no value at all.
        if (!GUnitConversions::IsEvaluableAtX(conversion.tree.get()))
        {
            TraceProblem(L"Unit Conversion " + conversion.fromUnits + L" to " + conversion.toUnits +
                             L" uses what a reading cannot be converted with: " + equation,
                         __func__, __LINE__);
            return false;
        }
        family->conversions.push_back(std::move(conversion));
        return true;
    }
    if (child->IsNamed(GUnitConversions::kUnitNameTag))
    {
        cppstring realName;
        cppstring displayedName;
        if (!child->GetAttributeValue(GUnitConversions::kUnitNameTagAttr_RealName, &realName) ||
            !child->GetAttributeValue(GUnitConversions::kUnitNameTagAttr_DisplayedName, &displayedName))
        {
            TraceProblem(L"Bad Unit Name Tag in Unit Conversion", __func__, __LINE__);
            return false;
        }
        family->realNames.push_back(realName);
        family->displayedNames.push_back(QLBLocalizableSensorStrings::GetLocalizedSensorString(displayedName));
        return true;
    }
    TraceProblem(L"Bad Tag in Unit Conversion", __func__, __LINE__);
    return false;
}
}  // namespace

bool GUnitConversions::Initialize()
{
    // Nothing in the read depends on the number locale (attributes are kept as text and the one
    // flag is read in the classic notation); the equations are parsed afterwards in the user's.
    GFileRef file;
    if (!OSGetMasterUnitConversionsFileRef(&file))
    {
        TraceProblem(L"No unit conversions file: " + file.GetFilePath(), __func__, __LINE__);
        return false;
    }
    file.SetEncodingType(kEncodingUTF8);
    if (!file.OSOpenFStream(static_cast<unsigned int>(std::ios_base::in | std::ios_base::binary), false,
                            kFileTypeText) ||
        !file.GetFStream())
    {
        TraceProblem(L"Cannot open the unit conversions file: " + file.GetFilePath(), __func__, __LINE__);
        return false;
    }
    return InitializeFromStream(file.GetFStream());
}

bool GUnitConversions::InitializeFromStream(std::wistream* in)
{
    if (!GSTD_ASSERT(in != nullptr))
        return false;
    ElementList document;
    if (!GXMLUtils::ReadDocument(in, &document.elements))
        return false;

    // Before the root may come the declaration and other "<?...?>" parts, which the reader
    // delivers as elements of their own; one root must follow. A file that holds something else
    // would leave the sensors without their units, so it fails rather than loading nothing.
    GXMLElement* root = nullptr;
    std::size_t roots = 0;
    for (GXMLElement* element : document.elements)
    {
        const cppstring& name = *element->GetNamePtr();
        if (!name.empty() && name[0] == L'?')
            continue;
        root = element;
        ++roots;
    }
    if (roots != 1)
    {
        TraceProblem(L"The unit conversions file needs one root element; it has " +
                         GTextUtils::Size_tToCPPString(roots),
                     __func__, __LINE__);
        return false;
    }

    for (GXMLElement* familyElement : *root->GetChildElementsPtr())
    {
        SUnitConversionFamily family;
        family.name = QLBLocalizableSensorStrings::GetLocalizedSensorString(*familyElement->GetNamePtr());
        familyElement->GetAttributeBoolValue(kUnitConversionFamilyTagAttr_UseForAxisConversion,
                                             &family.useForAxisConversion);
        for (GXMLElement* child : *familyElement->GetChildElementsPtr())
        {
            if (!ReadFamilyChild(child, &family))
                return false;  // the family being read is dropped; the earlier ones stay
        }
        GSTD_ASSERT(family.realNames.size() == family.displayedNames.size());
        gvUnitConversions.push_back(std::move(family));
    }
    return true;
}

void GUnitConversions::Free()
{
    for (SUnitConversionFamily& family : gvUnitConversions)
        for (SUnitConversion& conversion : family.conversions)
            conversion.tree.reset();
}

cppstring GUnitConversions::GetRealNameFromDisplayedName(const cppstring& familyName, const cppstring& displayedName)
{
    const std::size_t first = displayedName.find_first_not_of(L' ');
    GSTD_ASSERT(first != cppstring::npos);  // menu items always show some text
    const cppstring trimmed = first == cppstring::npos ? cppstring() : displayedName.substr(first);
    for (const SUnitConversionFamily& family : gvUnitConversions)
    {
        if (family.name != familyName)
            continue;
        for (std::size_t i = 0; i < family.displayedNames.size() && i < family.realNames.size(); ++i)
            if (family.displayedNames[i] == trimmed)
                return family.realNames[i];
    }
    return trimmed;
}

cppstring GUnitConversions::GetDisplayedNameFromRealName(const cppstring& familyName, const cppstring& realName)
{
    for (const SUnitConversionFamily& family : gvUnitConversions)
    {
        if (family.name != familyName)
            continue;
        for (std::size_t i = 0; i < family.realNames.size() && i < family.displayedNames.size(); ++i)
            if (family.realNames[i] == realName)
                return family.displayedNames[i];
    }
    return realName;
}

bool GUnitConversions::IsEvaluableAtX(const GTreeNode* node)
{
    if (!node)
        return false;
    switch (node->GetNodeType())
    {
    case kNodeAdd:
    case kNodeSubtract:
    case kNodeMultiply:
    case kNodeDivide:
    case kNodePower:
    case kNodeSin:
    case kNodeCos:
    case kNodeTan:
    case kNodeExp:
    case kNodeLn:
    case kNodeLog:
    case kNodeAsin:
    case kNodeAcos:
    case kNodeAtan:
    case kNodeSqrt:
    case kNodeSinh:
    case kNodeCosh:
    case kNodeTanh:
    case kNodeVariable:
    case kNodeConstant:
    case kNodeParentheses:
    case kNodeUnaryMinus:
        break;
    default:
        return false;
    }
    for (std::size_t i = 0; i < node->GetNumberOfChildren(); ++i)
        if (!IsEvaluableAtX(node->GetChild(i)))
            return false;
    return true;
}
