// Whether a column may read some inputs without coming back to itself.

#include <map>

#include "formula/GCalcColumnSource.h"
#include "formula/GDataFilterSource.h"

namespace
{
enum class EWalk
{
    kOnPath,   // being walked: meeting it again closes a loop
    kCleared,  // walked before without coming back: nothing new behind it
};

// Whether the chain of filter sources upstream of the source reaches the column, or runs into a
// loop (which a document may have stored). Each source is walked once, so columns that share
// inputs cost no more than one pass, and the walk ends on any loop.
bool ReachesBack(const GDataFilterSource* source, StdIDT columnID, std::map<const GDataFilterSource*, EWalk>* walked)
{
    (*walked)[source] = EWalk::kOnPath;
    for (StdIDT input : source->GetInputIDs())
    {
        if (input == columnID)
            return true;
        const GDataFilterSource* inputSource = GDataFilterSource::GetFilterSourceOfColumn(input);
        if (inputSource == nullptr)
            continue;
        const auto met = walked->find(inputSource);
        if (met != walked->end())
        {
            if (met->second == EWalk::kOnPath)
                return true;
            continue;
        }
        if (ReachesBack(inputSource, columnID, walked))
            return true;
    }
    (*walked)[source] = EWalk::kCleared;
    return false;
}
}  // namespace

StdIDT GCalcColumnSource::IsCircular(StdIDT columnID, const StdIDVector& inputIDs)
{
    std::map<const GDataFilterSource*, EWalk> walked;
    for (StdIDT input : inputIDs)
    {
        if (input == columnID)
            return input;
        const GDataFilterSource* source = GDataFilterSource::GetFilterSourceOfColumn(input);
        if (source == nullptr)
            continue;
        // A source cleared for an earlier input stays cleared: the column is the same.
        const auto met = walked.find(source);
        if (met != walked.end() && met->second == EWalk::kCleared)
            continue;
        if (ReachesBack(source, columnID, &walked))
            return input;
    }
    return 0;
}
