// A data set's block in the document file: writing it and reading it back, tag by tag.

#include <memory>
#include <ostream>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GPlainTextEscapes.h"
#include "fileio/GFileIO.h"
#include "gx/GStWaitCursor.h"
#include "objects/GBroadcastingHeld.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"

namespace
{
using GFileIOText::WriteTag;

void WriteFlag(std::wostream* stream, ETagType tag, bool flag)
{
    WriteTag(stream, tag, flag ? L"1" : L"0");
}

bool ReadDataSetFlag(GFileIO* io, ETagType tag)
{
    return GTextUtils::CPPStringToLong(io->GetTagContent(tag)) == 1;
}

// The flags in the order they are written, with their accessors.
struct SFlagTag
{
    ETagType tag;
    bool (GDataSet::*get)() const;
    void (GDataSet::*set)(bool);
};

constexpr SFlagTag kFlagTags[] = {
    {kTagDataSetShowInDataBrowser, &GDataSet::IsShowInDataBrowser, &GDataSet::SetShowInDataBrowser},
    {kTagDataSetHistogram, &GDataSet::IsHistogram, &GDataSet::SetHistogram},
    {kTagDataSetFFT, &GDataSet::IsFFT, &GDataSet::SetFFT},
    {kTagDataSetLatest, &GDataSet::IsLatest, &GDataSet::SetLatest},
    {kTagDataSetAutoCreated, &GDataSet::IsAutoCreated, &GDataSet::SetAutoCreated},
    {kTagDataSetStoredRun, &GDataSet::IsStoredRun, &GDataSet::SetStoredRun},
    {kTagDataSetPrediction, &GDataSet::IsPrediction, &GDataSet::SetPrediction},
    {kTagDataSetVideoAnalysis, &GDataSet::IsVideoAnalysis, &GDataSet::SetVideoAnalysis},
    {kTagDataSetGraphMatch, &GDataSet::IsGraphMatch, &GDataSet::SetGraphMatch},
};
}  // namespace

void GDataSet::WriteToXMBLStream(std::wostream* stream)
{
    if (!stream || !IsWriteOn())
        return;
    GFileIO::WriteStartTag(stream, kTagDataSet, true);
    GStdObject::WriteToXMBLStream(stream);

    WriteTag(stream, kTagDataSetName, GTextUtils::ReplaceCharactersWithCharacterEscapes(GetNameReference(), true));
    WriteTag(stream, kTagDataSetComments, GTextUtils::ReplaceCharactersWithCharacterEscapes(GetComments(), true));
    WriteTag(stream, kTagDataSetPosition, GTextUtils::LongToCPPString(GetPosition()));
    // Only the markup characters are escaped, so no source name can hold an end tag.
    WriteTag(stream, kTagDataSetSourceName, GPlainTextEscapes::Escape(GetSourceName()));
    for (const SFlagTag& flag : kFlagTags)
        WriteFlag(stream, flag.tag, (this->*flag.get)());

    m_Metadata.WriteToXMBLStream(stream);
    // Columns and function models write their own blocks, each asked whatever the others answer.
    MessageToAllChildren(GMsg::kWriteToXMBLStream, stream, true);
    GFileIO::WriteEndTag(stream, kTagDataSet, true);
}

bool GDataSet::ProcessTag(GFileIO* io, ETagType tag)
{
    GStWaitCursor waitCursor;
    GBroadcastingHeld held(this);

    switch (tag)
    {
    case kTagDataColumn:
    {
        auto column = std::make_unique<GColumn>(this);
        GBroadcastingHeld columnHeld(column.get());
        column->SetAutomaticDecimal(false);
        column->DeleteCells(0, GColumn::kNoCellRow);
        column->ReadFromFile(io);
        AddNewColumn(column.release(), false);
        return true;
    }
    case kTagDataSetName:
    {
        // Older files wrote the ampersand as an entity.
        cppstring name = GTextUtils::StringReplace(io->GetTagContent(tag), L"&amp;", L"&");
        GTextUtils::ReplaceCharacterEscapesWithCharacters(&name);
        if (const auto* world = dynamic_cast<const GDataWorld*>(GetParent()))
            name = world->GetUniqueDataSetName(name);
        SetName(name);
        return true;
    }
    case kTagDataSetComments:
        SetComments(GTextUtils::OSConvertReturnLineFeed(
            GTextUtils::ReplaceCharacterEscapesWithCharacters(io->GetTagContent(tag))));
        return true;
    case kTagDataSetPosition:
        SetPosition(static_cast<int>(GTextUtils::CPPStringToLong(io->GetTagContent(tag))));
        return true;
    case kTagDataSetSourceName:
        SetSourceName(GPlainTextEscapes::Unescape(io->GetTagContent(tag)));
        return true;
    case kTagMetadata:
        m_Metadata.ReadFromFile(io);
        return true;
    case kEndTag:
        // The metadata comes before the columns: it follows their IDs once all are read.
        FollowRenumberedColumnsInMetadata();
        break;
    default:
        break;
    }

    for (const SFlagTag& flag : kFlagTags)
    {
        if (flag.tag == tag)
        {
            (this->*flag.set)(ReadDataSetFlag(io, tag));
            return true;
        }
    }
    // FunctionModel blocks are passed over until this build can make function models; the object
    // base takes its own tags and the block's end tag.
    return GStdObject::ProcessTag(io, tag);
}
