// Whether a column may read some inputs without coming back to itself.

#include "formula/GCalcColumnSource.h"
#include "formula/GDataFilterSource.h"

StdIDT GCalcColumnSource::IsCircular(StdIDT columnID, const StdIDVector& inputIDs)
{
    for (StdIDT input : inputIDs)
    {
        if (input == columnID)
            return input;
        const GDataFilterSource* source = GDataFilterSource::GetFilterSourceOfColumn(input);
        if (source && !source->TestForCircularRef({columnID}))
            return input;
    }
    return 0;
}
