#include "document/GUtils_Document.h"

#include <cmath>
#include <numbers>

#include "document/GDocument.h"

bool GUtilsDocument::IsFrequencyGreaterThanNyquist(double frequency, double interval)
{
    if (interval == 0.0)
        return false;
    // The document is a singleton, registered under its kind.
    const auto* document = dynamic_cast<const GDocument*>(GStdObject::GetStdObjectPtr(kDocumentType));
    // Without a document the angle unit is the program's starting one, radians.
    const bool radians = document ? document->IsRadians() : true;
    const double cycles = radians ? frequency / (2.0 * std::numbers::pi) : frequency / 360.0;
    return cycles > 1.0 / (2.0 * std::fabs(interval));
}
