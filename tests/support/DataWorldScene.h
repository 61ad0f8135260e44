#pragma once

// A data world of real data sets and columns for the tests of the data area and above: data sets
// are appended as the document's reader does (AddNewDataSet), columns as the data set makes them;
// and the scene of a data world under an application root, without the application brain.

#include <initializer_list>
#include <memory>
#include <vector>

#include "MessageHooks.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/GStdObject.h"
#include "text/QLBResourceStrings.h"

namespace GraphoniTest
{
// A data set added as the document's reader adds one (name made unique), with new columns of the names.
inline GDataSet* AddDataSet(GDataWorld* world, const cppstring& name, std::initializer_list<cppstring> columns = {})
{
    auto* dataSet = new GDataSet(world);
    dataSet->SetName(name);
    world->AddNewDataSet(dataSet);
    for (const cppstring& column : columns)
        dataSet->AddNewColumn(column);
    return dataSet;
}

// A data set appended as a reader appends it, past AddNewDataSet's checks: at the end of the
// world's list, with the name given.
inline GDataSet* AppendDataSet(GDataWorld* world, const cppstring& name)
{
    auto* dataSet = new GDataSet(world);
    world->GetChildPtrList().push_back(dataSet);
    dataSet->SetName(name);
    GDataWorld::InvalidateLookups();
    return dataSet;
}

// A column appended as a reader appends it: at the end of the data set's list, with the name
// given (not made unique), no colour chosen; then the short name, units and values given.
inline GColumn* AppendColumn(GDataSet* dataSet, const cppstring& name, const cppstring& units = cppstring(),
                             const std::vector<double>& values = {}, const cppstring& shortName = cppstring())
{
    auto* column = new GColumn(dataSet);
    dataSet->GetChildPtrList().push_back(column);
    column->SetName(name, false);
    GDataWorld::InvalidateLookups();
    column->SetShortName(shortName);
    column->SetUnits(units);
    for (double value : values)
        column->AddValueCell(value);
    return column;
}

// A bare column at the end of the data set's list: no name, nothing told, for tests of a column's
// own state.
inline GColumn* AppendBareColumn(GDataSet* dataSet)
{
    auto* column = new GColumn(dataSet);
    dataSet->GetChildPtrList().push_back(column);
    return column;
}

// A column adopted as the data set adopts a new one (AddNewColumn): name made unique, no colour chosen.
inline GColumn* AdoptColumn(GDataSet* dataSet, const cppstring& name)
{
    auto* column = new GColumn(dataSet);
    column->SetName(name, false);
    dataSet->AddNewColumn(column, false);
    return column;
}

// The data set's name, the separator text and the object's name.
inline cppstring FullName(const cppstring& dataSet, const cppstring& object)
{
    return dataSet + QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR") + object;
}

// A data world as the application has it, for the tests of the data area and above that need no
// application brain: the root of the object tree (of the brain's kind, so with its ID, and the
// messenger's application object while the scene lives) with a real data world as its first core
// object. Like the brain, the root hands the messages it is sent and the tagged and untagged walks
// to its core objects; a test of a higher area adds its own (a source server) with AddCoreObject.
class DataWorldScene
{
public:
    DataWorldScene()
    {
        GFileIO::InitTagTypes();
        m_application.Install(&m_root);
        m_world = std::make_unique<GDataWorld>(&m_root);
        m_root.core.push_back(m_world.get());
    }
    ~DataWorldScene()
    {
        // Posted messages name objects that are about to go.
        GMessenger::DeleteAllPendingMessages();
        m_root.core.clear();
        m_world.reset();
    }
    DataWorldScene(const DataWorldScene&) = delete;
    DataWorldScene& operator=(const DataWorldScene&) = delete;

    GDataWorld* World() const { return m_world.get(); }
    GStdObject* Root() { return &m_root; }
    // Another core object of the root, heard after those added before it; it must outlive the
    // scene's messages (remove it with RemoveCoreObject before it goes).
    void AddCoreObject(GStdObject* object) { m_root.core.push_back(object); }
    void RemoveCoreObject(GStdObject* object) { std::erase(m_root.core, object); }

private:
    class ApplicationRoot : public GStdObject
    {
    public:
        ApplicationRoot() : GStdObject(kApplicationBrainType, nullptr) {}
        long Message(GMsg::EMessage message, void* data) override
        {
            long result = 0;
            for (GStdObject* object : core)
            {
                result = object->Message(message, data);
                if (result != 0)
                    break;
            }
            return result;
        }
        long MessageToTaggedChildren(GMsg::EMessage message, void* data) override
        {
            for (GStdObject* object : core)
                object->MessageToTaggedChildren(message, data);
            return 0;
        }
        long MessageToUnTaggedChildren(GMsg::EMessage message, void* data) override
        {
            for (GStdObject* object : core)
                object->MessageToUnTaggedChildren(message, data);
            return 0;
        }
        std::vector<GStdObject*> core;
    };

    ApplicationRoot m_root;
    ApplicationObjectScope m_application;
    std::unique_ptr<GDataWorld> m_world;
};
}  // namespace GraphoniTest
