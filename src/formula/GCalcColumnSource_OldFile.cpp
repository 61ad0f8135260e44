// The 3.0 block of derived sources, read and turned into the current sources.

#include <cstddef>
#include <sstream>
#include <utility>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/GDataSource.h"
#include "fileio/GFileIO.h"
#include "formula/G3_0CalcColumnSource.h"
#include "formula/GBinnedGraphQueries.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GFFTSource.h"
#include "formula/GHistogramSource.h"
#include "objects/EStdObjectType.h"
#include "objects/GBroadcastingHeld.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/SMessage.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"

namespace
{
using GDataLookups::ColumnWithID;

// A pipe's text: the rest of the start tag's line (dropped), the input IDs, the output IDs. Any
// of the line ends a document may hold counts, a lone carriage return included.
SPipeFitter ReadPipe(const cppstring& text)
{
    std::wistringstream lines(GTextUtils::OSConvertReturnLineFeed(text));
    cppstring line;
    SPipeFitter pipe;
    if (!GTextUtils::OSGetLine(lines, line))
        return pipe;
    if (GTextUtils::OSGetLine(lines, line))
        pipe.m_InputIDs = GUtils::ConvertStringToIDVector(line);
    if (GTextUtils::OSGetLine(lines, line))
        pipe.m_OutputIDs = GUtils::ConvertStringToIDVector(line);
    return pipe;
}

long ReadLong(const cppstring& text)
{
    long value = 0;
    return GTextUtils::IsStringLong(text, &value) ? value : 0;
}
}  // namespace

G3_0CalcColumnSource::G3_0CalcColumnSource() : GStdObject(kSource3_0CalcColumnType, nullptr)
{
    // It stands in for a calculated-column source while the document refers to it.
    SetType(kSourceCalcColumnType);
}

G3_0CalcColumnSource::~G3_0CalcColumnSource() = default;

bool G3_0CalcColumnSource::ProcessTag(GFileIO* io, ETagType tag)
{
    if (!GSTD_ASSERT(io != nullptr))
        return false;
    GBroadcastingHeld held(this);
    switch (tag)
    {
    case kTagFilterPipeFitterType:
        m_PipeFitterType = static_cast<std::int32_t>(ReadLong(io->GetTagContent(tag)));
        return true;
    case kTagDataPipe:
        m_DataPipes.push_back(ReadPipe(io->GetTagContent(tag)));
        return true;
    case kTagCalcExpression:
        m_Expression = GTextUtils::ReplaceCharacterEscapesWithCharacters(io->GetTagContent(tag));
        return true;
    case kTagFilterOutputDataSetID:
    {
        const long id = ReadLong(io->GetTagContent(tag));
        m_OutputDataSetID = id > 0 ? static_cast<StdIDT>(id) : 0;
        return true;
    }
    default:
        return GStdObject::ProcessTag(io, tag);
    }
}

void G3_0CalcColumnSource::CreateNewObjects(const SourceAdder& addToServer)
{
    if (!addToServer)
        return;
    if (m_PipeFitterType == kPipeFitterCalcColumn)
        CreateCalcColumnSources(addToServer);
    else if (m_PipeFitterType == kPipeFitterFFT || m_PipeFitterType == kPipeFitterHistogram)
        CreateBulkSource(addToServer);
}

void G3_0CalcColumnSource::CreateCalcColumnSources(const SourceAdder& addToServer)
{
    for (const SPipeFitter& pipe : m_DataPipes)
    {
        if (pipe.m_OutputIDs.empty())
            continue;
        auto source = std::make_unique<GCalcColumnSource>(nullptr);
        source->SetEquation(m_Expression);
        source->SetOutputColumnID(pipe.m_OutputIDs.front());
        source->SetBroadcastingToList(GetBroadcastingToList());
        if (GColumn* output = ColumnWithID(pipe.m_OutputIDs.front()))
            output->SetDataSourceID(source->GetID());
        // Parsing binds the equation's names in the output's data set and listens to them.
        source->InitSource();
        for (StdIDT id : source->GetInputIDs())
        {
            if (GColumn* input = ColumnWithID(id))
                input->RegisterListener(source->GetID());
        }
        const StdIDT id = source->GetID();
        if (addToServer(std::move(source)) != nullptr)
            GMessenger::PostAsyncMessage(id, GMsg::kGenerateData, __FILE__, __func__, __LINE__);
    }
}

void G3_0CalcColumnSource::CreateBulkSource(const SourceAdder& addToServer)
{
    if (m_DataPipes.empty())
        return;
    const SPipeFitter& pipe = m_DataPipes.front();
    std::unique_ptr<GBulkSource> source;
    if (m_PipeFitterType == kPipeFitterFFT)
        source = std::make_unique<GFFTSource>(nullptr);
    else
        source = std::make_unique<GHistogramSource>(nullptr);
    source->SetBroadcastingToList(GetBroadcastingToList());
    source->SetInputIDs(pipe.m_InputIDs);
    for (StdIDT id : pipe.m_InputIDs)
    {
        if (GColumn* input = ColumnWithID(id))
            input->RegisterListener(source->GetID());
    }
    source->SetOutputIDs(pipe.m_OutputIDs);
    for (StdIDT id : pipe.m_OutputIDs)
    {
        if (GColumn* output = ColumnWithID(id))
        {
            output->SetDataSourceID(source->GetID());
            output->SetUserEditable(false);
        }
    }
    source->SetOutputDataSetID(m_OutputDataSetID);

    const StdIDT sourceID = source->GetID();
    GBulkSource* added = source.get();
    if (addToServer(std::move(source)) == nullptr)
        return;
    // The graph still names the old object as its source until it hears of the new one.
    StdIDT graphID = added->GetGraphID();
    for (StdIDT listener : added->GetBroadcastingToVector())
    {
        if (graphID == 0 && GBinnedGraphQueries::IsBinnedGraphOf(listener, GetID()))
            graphID = listener;
    }
    if (graphID != 0)
        GMessenger::PostAsyncMessage(SMessage::WithOwnedData(graphID, GMsg::kObjectIDChanged,
                                                             std::make_unique<SStdIDPair>(GetID(), sourceID)),
                                     __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(sourceID, GMsg::kGenerateData, __FILE__, __func__, __LINE__);
    if (graphID != 0)
        GMessenger::PostAsyncMessage(graphID, GMsg::kRefreshHelpers, __FILE__, __func__, __LINE__);
}
