// The validator's entry for a column, kept with the columns because it reads one.
#include "data/GColumn.h"
#include "dialogs/GNumericFormatValidator.h"

EValidateNumericType GNumericFormatValidator::GetNumericFormatTypeForValidation(const GColumn* column)
{
    if (!GSTD_ASSERT(column != nullptr))
        return kValidateAnyText;
    return GetNumericFormatTypeForValidation(column->IsTextColumn(), column->GetDataType(),
                                             column->GetTimeOfDayFormat());
}
