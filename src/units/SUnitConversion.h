#pragma once

#include <memory>
#include <vector>

#include "text/cppstring.h"

// The expression trees of the formula area, which stands above this one: records here only pass
// a shared handle along.
class GTreeNode;

// One of the unit conversions a sensor offers: readings in the "from" units (its calibration's)
// shown in the "to" units, through an equation whose variable is the reading.
struct SUnitConversion
{
    cppstring fromUnits;
    cppstring toUnits;
    // The equation as the conversion table writes it, and its tree. Copies share the tree, which
    // goes with the last of them; the formula area makes the handle (GTreeNode::MakeSharedTree).
    cppstring equation{};
    std::shared_ptr<const GTreeNode> tree{};
    // Whether an axis in the "from" units may be shown in the "to" units through it.
    bool useForAxisConversion = true;
};

// One family of the unit-conversion table: the conversions a kind of sensor offers, in file order,
// and the unit names the program stores (real) paired by position with those menus show.
struct SUnitConversionFamily
{
    cppstring name;
    std::vector<SUnitConversion> conversions;
    std::vector<cppstring> realNames;
    std::vector<cppstring> displayedNames;
    bool useForAxisConversion = true;
};
