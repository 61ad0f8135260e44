#pragma once

#include <istream>
#include <vector>

#include "text/cppstring.h"
#include "units/SUnitConversion.h"

class GFileRef;

// The unit-conversion table of the sensor catalogue, read once from "UnitConversions.xml" in the
// resources: families of conversions (equations of the expression language whose variable is
// the reading) and the pairs of stored and shown unit names. It lives with the expression
// language because loading parses every equation; the records it fills belong to the units area.
// Static members only; filled and freed on the main thread, read without a lock in between.
class GUnitConversions
{
public:
    GUnitConversions() = delete;

    // The file's vocabulary. A family element's own name is the family's name.
    static const cppstring kUnitConversionFamilyTagAttr_UseForAxisConversion;
    static const cppstring kUnitConversionTag;
    static const cppstring kUnitConversionTagAttr_From;
    static const cppstring kUnitConversionTagAttr_To;
    static const cppstring kUnitConversionTagAttr_Equation;
    // Reserved: nothing reads them.
    static const cppstring kUnitConversionTagAttr_FromMin;
    static const cppstring kUnitConversionTagAttr_FromMax;
    static const cppstring kUnitConversionTagAttr_ToMin;
    static const cppstring kUnitConversionTagAttr_ToMax;
    static const cppstring kUnitNameTag;
    static const cppstring kUnitNameTagAttr_RealName;
    static const cppstring kUnitNameTagAttr_DisplayedName;

    // The file's name in the resources folder.
    static const cppstring kUnitConversionsFileName;

    // The families in file order. The sensor catalogue reads it directly.
    static std::vector<SUnitConversionFamily> gvUnitConversions;

    // Appends the file's families to the table. True when the file was read and every element
    // was good; a bad element stops the load there, keeping the families before it.
    static bool Initialize();
    // The same for a document already open as a wide stream (in must be given).
    static bool InitializeFromStream(std::wistream* in);
    // Drops the table's hold on every equation tree; the families stay, their trees no longer.
    // The last use of the table: a tree lives on only in copies of its conversion made before.
    static void Free();

    // The stored name of a unit shown in a menu: leading blanks (menu indentation) are removed
    // and the rest is looked up in every family of that name; without a match, the trimmed text.
    static cppstring GetRealNameFromDisplayedName(const cppstring& familyName, const cppstring& displayedName);
    // The shown name of a stored unit; without a match, the stored name unchanged.
    static cppstring GetDisplayedNameFromRealName(const cppstring& familyName, const cppstring& realName);

    // Whether evaluation at one value computes the whole tree: operators, the elementary
    // functions other than atan2, the variable, numbers, parentheses and minus signs. Anything
    // else (atan2, the column and statistics functions, coefficients, column references) would
    // leave a converted reading without a value.
    static bool IsEvaluableAtX(const GTreeNode* node);

    // Platform half: points file (not null) at the file in the resources folder; true when the
    // file exists.
    static bool OSGetMasterUnitConversionsFileRef(GFileRef* file);
};
