#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "DataWorldScene.h"
#include "DocumentHooks.h"
#include "HookScope.h"
#include "MessageHooks.h"
#include "PageSizeScope.h"
#include "collection/GSourceServer.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "fileio/GFileIOObject.h"
#include "formula/GMathEngine.h"
#include "objects/GBroadcastingHeld.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/GStdObject.h"
#include "prefs/GPreferences.h"

namespace DocumentTest
{
// The root of the tree in place of the application brain, which lives above the document: it
// keeps every application message the document sends, lets a test answer them, and is the
// document's parent, as the brain is.
class ApplicationRecorder : public GStdObject
{
public:
    ApplicationRecorder() : GStdObject(kApplicationBrainType, nullptr) { GFileIO::InitTagTypes(); }

    long Message(GMsg::EMessage message, void* data) override
    {
        messages.push_back(message);
        return answer ? answer(message, data) : 0;
    }

    // How many of the kept messages are this one.
    long Count(GMsg::EMessage message) const
    {
        long count = 0;
        for (const GMsg::EMessage kept : messages)
            count += kept == message ? 1 : 0;
        return count;
    }

    std::vector<GMsg::EMessage> messages;
    std::function<long(GMsg::EMessage, void*)> answer;
};

// A document under a recorder, with the angle unit put back afterwards.
class DocumentScope
{
public:
    explicit DocumentScope(bool createFirstPage = true) : m_radians(GMathEngine::kbRadians)
    {
        m_application.Install(&m_recorder);
        m_document = std::make_unique<GDocument>(&m_recorder, createFirstPage);
        m_recorder.messages.clear();
    }
    ~DocumentScope()
    {
        GMessenger::DeleteAllPendingMessages();
        m_document.reset();
        GMathEngine::kbRadians = m_radians;
    }
    DocumentScope(const DocumentScope&) = delete;
    DocumentScope& operator=(const DocumentScope&) = delete;

    GDocument* Document() const { return m_document.get(); }
    ApplicationRecorder& Application() { return m_recorder; }

private:
    bool m_radians;
    ApplicationRecorder m_recorder;
    GraphoniTest::ApplicationObjectScope m_application;
    std::unique_ptr<GDocument> m_document;
    std::unique_ptr<GSourceServer> m_server;
};

// A document beside a real data world and a source server under the application root of
// DataWorldScene, in place of the brain's: the root hands its messages to the data world, the
// document and the source server in the brain's order, and they are found by kind as the brain's
// are. Its pages take the size the brain gives a new page at start-up.
class DocumentWorldScene
{
public:
    explicit DocumentWorldScene(bool createFirstPage = true) : m_radians(GMathEngine::kbRadians)
    {
        m_document = std::make_unique<GDocument>(m_world.Root(), createFirstPage);
        m_world.AddCoreObject(m_document.get());
        m_server = std::make_unique<GSourceServer>(m_world.Root());
        m_world.AddCoreObject(m_server.get());
    }
    ~DocumentWorldScene()
    {
        GMessenger::DeleteAllPendingMessages();
        m_world.RemoveCoreObject(m_server.get());
        m_world.RemoveCoreObject(m_document.get());
        // The pages and the sources point into the data world's columns: they go before it.
        m_document.reset();
        m_server.reset();
        GMathEngine::kbRadians = m_radians;
    }
    DocumentWorldScene(const DocumentWorldScene&) = delete;
    DocumentWorldScene& operator=(const DocumentWorldScene&) = delete;

    GDocument* Document() const { return m_document.get(); }
    GDataWorld* World() const { return m_world.World(); }
    // Another core object of the root, heard after the document and the source server; remove it
    // before it goes.
    void AddCoreObject(GStdObject* object) { m_world.AddCoreObject(object); }
    void RemoveCoreObject(GStdObject* object) { m_world.RemoveCoreObject(object); }

private:
    bool m_radians;
    GraphoniTest::StartUpPageSizeScope m_pageSize;
    GraphoniTest::DataWorldScene m_world;
    std::unique_ptr<GDocument> m_document;
    std::unique_ptr<GSourceServer> m_server;
};

// The document beside its data world with what opening asks of the application, as the brain
// offers it: the whole file is read through the application root, whose broadcasting is held
// meanwhile and which hands the file's Document block to the document and passes over the rest;
// the flag of a new or open under way is kept here; preferences of their defaults are the
// application's, as the brain registers its own. Without the brain there is no undo to clear and
// no application mode to reset.
class DocumentOpenScene : public DocumentWorldScene
{
public:
    explicit DocumentOpenScene(bool createFirstPage = true) : DocumentWorldScene(createFirstPage)
    {
        GDocument::SOpenServices services;
        services.setDoingFileNewOrOpen = [this](bool doing) { m_doingFileNewOrOpen = doing; };
        services.clearUndoAndRedo = [] {};
        services.resetApplicationMode = [] {};
        services.readDocumentFile = [this](GFileIO* io) {
            GBroadcastingHeld held(m_root);
            WholeFile file(Document());
            file.ReadFromFile(io);
        };
        m_services.Install(services);
    }

    bool IsDoingFileNewOrOpen() const { return m_doingFileNewOrOpen; }

private:
    // The file's top level as the brain reads it.
    class WholeFile : public GFileIOObject
    {
    public:
        explicit WholeFile(GDocument* document) : m_document(document) {}
        bool ProcessTag(GFileIO* io, ETagType tag) override
        {
            if (tag != kTagDocument)
                return GFileIOObject::ProcessTag(io, tag);
            m_document->ReadFromFile(io);
            return true;
        }

    private:
        GDocument* m_document;
    };

    GStdObject* m_root = Document()->GetParent();
    bool m_doingFileNewOrOpen = false;
    GPreferences m_preferences;
    GraphoniTest::HookGuard<SAppPrefs> m_applicationPreferences{&m_preferences};
    GraphoniTest::OpenServicesScope m_services;
};
}  // namespace DocumentTest
