// A calculated column's source: its fields and its block in the document file.

#include "formula/GCalcColumnSource.h"

#include <cmath>
#include <cwctype>
#include <ostream>

#include "data/GDocumentFileQueries.h"
#include "fileio/GFileIO.h"
#include "objects/EStdObjectType.h"
#include "objects/GBroadcastingHeld.h"
#include "objects/GMsg.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

GCalcColumnSource::GCalcColumnSource(GStdObject* parent) : GDataFilterSource(kSourceCalcColumnType, parent)
{
    EnableBroadcasting();
}

GCalcColumnSource::~GCalcColumnSource() = default;

void GCalcColumnSource::SetEquation(const cppstring& equation)
{
    m_pTreeRoot.reset();
    m_evaluated.valid = false;
    cppstring text = GTextUtils::StringReplace(equation, L", #NAN", QLBResourceStrings::StringValueForKey(L"IDSX_BLANK"));
    // Older files wrote full column names with another separator.
    if (GDocumentFileQueries::FileVersionOlderThan(L"1.3", L"3.4", L"3.4"))
        text = GTextUtils::StringReplace(text, QLBResourceStrings::StringValueForKey(L"IDSX_OLD_SEPARATOR"),
                                         QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR"));
    m_Equation = text;
}
