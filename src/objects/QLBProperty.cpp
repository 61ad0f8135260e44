#include "objects/QLBProperty.h"

#include <limits>

#include "core/GUtils.h"
#include "text/GTextUtils.h"

namespace
{
// The defaults are reported under the operation's own name, so the report says which one was
// called on a node that has none.
void ReportMissingOverride(const char* operation)
{
    GUtils::AssertPreamble(false, __FILE__, operation, __LINE__, cppstring());
}
}  // namespace

QLBProperty* QLBProperty::Copy() const
{
    ReportMissingOverride("Copy");
    return nullptr;
}

bool QLBProperty::Equals(const QLBProperty&) const
{
    ReportMissingOverride("Equals");
    return false;
}

cppstring QLBProperty::GetString() const
{
    ReportMissingOverride("GetString");
    return cppstring();
}

bool QLBProperty::GetBool() const
{
    ReportMissingOverride("GetBool");
    return false;
}

std::int32_t QLBProperty::GetInt() const
{
    ReportMissingOverride("GetInt");
    return 0;
}

std::uint32_t QLBProperty::GetUInt() const
{
    ReportMissingOverride("GetUInt");
    return 0;
}

double QLBProperty::GetDouble() const
{
    ReportMissingOverride("GetDouble");
    return std::numeric_limits<double>::quiet_NaN();
}

void QLBProperty::StreamJSON(std::wostream&, std::uint64_t, bool) const
{
    ReportMissingOverride("StreamJSON");
}

std::string QLBProperty::GetDescription() const
{
    return GTextUtils::ConvertUTF16WideStringToUTF8String(GenerateJSONText(this));
}
