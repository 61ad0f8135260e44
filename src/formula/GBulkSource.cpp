// The input and output lists of the sources that fill a data set of their own.

#include "formula/GBulkSource.h"

#include <algorithm>

GBulkSource::GBulkSource(EStdObjectType type, GStdObject* parent) : GDataFilterSource(type, parent)
{
    EnableBroadcasting();
}

GBulkSource::~GBulkSource() = default;

bool GBulkSource::IsInputID(StdIDT id) const
{
    return std::find(m_InputIDs.begin(), m_InputIDs.end(), id) != m_InputIDs.end();
}

StdIDVector GBulkSource::GetOutputIDsFromInputID(StdIDT id) { return GetOutputIDsFromInputIDs(StdIDVector{id}); }

void GBulkSource::ChangeOldIDToNewID(const SStdIDPair* pair)
{
    if (pair == nullptr || pair->first == 0)
        return;
    std::replace(m_InputIDs.begin(), m_InputIDs.end(), pair->first, pair->second);
    std::replace(m_OutputIDs.begin(), m_OutputIDs.end(), pair->first, pair->second);
    if (m_OutputDataSetID == pair->first)
        m_OutputDataSetID = pair->second;
}
