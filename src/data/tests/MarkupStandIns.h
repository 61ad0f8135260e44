#pragma once

// The objects a paste of data-object markup meets above the data area, standing in for the
// application brain, the document and the source server as the paste uses them; shared by the
// markup tests and the markup's fuzz harness.

#include <memory>
#include <vector>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SDataBrowserState.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/GStdObject.h"
#include "text/GHook.h"

namespace MarkupTest
{
// A data set writing and reading a DataSet block of its own (name and columns only), for tests
// that want the markup's shape without the data set's whole persistence.
class BlockDataSet : public GDataSet
{
public:
    explicit BlockDataSet(GStdObject* world) : GDataSet(world) {}

    void WriteToXMBLStream(std::wostream* stream) override
    {
        if (!IsWriteOn())
            return;
        GFileIO::WriteStartTag(stream, kTagDataSet, true);
        GStdObject::WriteToXMBLStream(stream);
        GFileIO::WriteStartTag(stream, kTagDataSetName, false);
        *stream << GetName();
        GFileIO::WriteEndTag(stream, kTagDataSetName, false);
        for (GStdObject* child : GetChildPtrList())
            child->WriteToXMBLStream(stream);
        GFileIO::WriteEndTag(stream, kTagDataSet, true);
    }

    bool ProcessTag(GFileIO* io, ETagType tag) override
    {
        if (tag == kTagDataSetName)
        {
            SetName(io->GetTagContent(tag));
            return true;
        }
        if (tag == kTagDataColumn)
        {
            auto column = std::make_unique<GColumn>(this);
            column->ReadFromFile(io);
            GetChildPtrList().push_back(column.release());
            return true;
        }
        return GDataSet::ProcessTag(io, tag);
    }
};

// The application brain as far as a paste speaks to it: the messages it receives, which it hands
// on to the data world as the brain hands them to its core objects (so the ID tracking's walks
// reach the data objects).
class ApplicationRecorder : public GStdObject
{
public:
    void SetWorld(GDataWorld* world) { m_world = world; }

    ApplicationRecorder() : GStdObject(kApplicationBrainType, nullptr)
    {
        m_application = GHook<GMessenger::SApplicationObject>::Install({this});
    }
    ~ApplicationRecorder() override { m_application = {}; }

    long Message(GMsg::EMessage message, void* data) override
    {
        m_messages.push_back(message);
        if (message == GMsg::kSetDataBrowserState && data)
            m_state = *static_cast<SDataBrowserState*>(data);
        if (message == GMsg::kNewDataObjects && data)
            m_newObjectIDs = *static_cast<StdIDVector*>(data);
        return m_world ? m_world->Message(message, data) : 0;
    }
    long MessageToTaggedChildren(GMsg::EMessage message, void* data) override
    {
        return m_world ? m_world->MessageToTaggedChildren(message, data) : 0;
    }
    long MessageToUnTaggedChildren(GMsg::EMessage message, void* data) override
    {
        return m_world ? m_world->MessageToUnTaggedChildren(message, data) : 0;
    }

    std::vector<GMsg::EMessage> m_messages;
    SDataBrowserState m_state;
    StdIDVector m_newObjectIDs;

private:
    GHook<GMessenger::SApplicationObject>::Token m_application;
    GDataWorld* m_world = nullptr;
};

// The document's reading of pasted markup: each DataSet block becomes a data set that reads
// itself and joins the world at the end under a unique name; Stop ends the reading.
class DocumentReader : public GStdObject
{
public:
    explicit DocumentReader(GDataWorld* world) : GStdObject(kDocumentType, nullptr), m_world(world) {}

    bool ProcessTag(GFileIO* io, ETagType tag) override
    {
        if (tag == kTagDataSet)
        {
            std::unique_ptr<GStdObject> made(GDataWorld::FactoryCreate(kDataSetType, m_world));
            auto* dataSet = dynamic_cast<GDataSet*>(made.get());
            if (!dataSet)
                return false;
            dataSet->ReadFromFile(io);
            made.release();
            m_world->AddNewDataSet(dataSet);
            return true;
        }
        if (tag == kTagStop)
        {
            io->GetTagContent(tag);
            return true;
        }
        if (tag == kTagFileIDString)
            ++m_idStringsRead;
        // The document's own tags are not in a paste; nothing else is taken.
        return GFileIOObject::ProcessTag(io, tag);
    }

    int m_idStringsRead = 0;

private:
    GDataWorld* m_world;
};

// The source server: every tag after Stop reaches it; it keeps count and takes nothing.
class SourceServerReader : public GStdObject
{
public:
    SourceServerReader() : GStdObject(kSourceServerType, nullptr) {}

    bool ProcessTag(GFileIO* io, ETagType tag) override
    {
        if (tag != kEndTag && tag != kEndOfStream)
            m_tags.push_back(tag);
        return GFileIOObject::ProcessTag(io, tag);
    }

    std::vector<ETagType> m_tags;
};
}  // namespace MarkupTest
