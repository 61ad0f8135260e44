#include "collection/GSourceServer.h"

#include <iterator>
#include <ostream>
#include <utility>

#include "collection/GMBLBrain.h"
#include "core/GUtils.h"
#include "data/GDataSource.h"
#include "data/GDocumentFileQueries.h"
#include "data/GTextImportSource.h"
#include "data/SImportText.h"
#include "fileio/GFileIO.h"
#include "formula/G3_0CalcColumnSource.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GFFTSource.h"
#include "formula/GHistogramSource.h"
#include "formula/UDMUtility.h"
#include "objects/EStdObjectType.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

GSourceServer::GSourceServer(GStdObject* parent) : GStdObject(kSourceServerType, parent) {}

GSourceServer::~GSourceServer() { DeleteAllSources(); }

// ---- The server's block ----

bool GSourceServer::IsDeviceSourceType(EStdObjectType type)
{
    // The interfaces and instruments that collect data; 43 is the digital-control lines.
    return type >= kSourceCoraboxType && type <= kSourceWattsUpType && type != kSourceDCUType;
}

void GSourceServer::WriteToXMBLStream(std::wostream* stream) { WriteBlock(stream, true); }

void GSourceServer::WriteNonRIRToXMBLStream(std::wostream* stream) { WriteBlock(stream, false); }

void GSourceServer::WriteBlock(std::wostream* stream, bool withDeviceSources)
{
    if (stream == nullptr || !IsWriteOn())
        return;
    GFileIO::WriteStartTag(stream, kTagDataSourceServer, true);
    GStdObject::WriteToXMBLStream(stream);
    const GMBLBrain* controller = GetRIRBrain(false);
    for (GStdObject* source : GetChildPtrList())
    {
        if (IsDeviceSourceType(source->GetType()))
        {
            // A device source without sensors would come back as an empty interface.
            if (!withDeviceSources || controller == nullptr ||
                controller->GetNumSensors(cppstring(), source->GetID()) == 0)
                continue;
        }
        source->WriteToXMBLStream(stream);
    }
    GFileIO::WriteEndTag(stream, kTagDataSourceServer, true);
}

bool GSourceServer::ProcessTag(GFileIO* io, ETagType tag)
{
    if (io == nullptr)
        return false;
    if (tag == kTagID)
    {
        // The server is a singleton: its ID is its kind, whatever the block says.
        io->GetTagContent(tag);
        return true;
    }
    if (tag == kTagCalcColumnSource2)
    {
        ReadCalcColumnSource(io);
        return true;
    }
    if (tag == kTagCalcColumnSource)
    {
        // The 3.0 form: a reader that lives only to make the current sources.
        G3_0CalcColumnSource reader;
        reader.DisableBroadcasting();
        reader.ReadFromFile(io);
        reader.CreateNewObjects([this](std::unique_ptr<GDataSource> source) { return AddNewSource(std::move(source)); });
        return true;
    }
    if (tag == kTagHistogramSource || tag == kTagFFTSource)
    {
        std::unique_ptr<GDataSource> source;
        if (tag == kTagHistogramSource)
            source = std::make_unique<GHistogramSource>(this);
        else
            source = std::make_unique<GFFTSource>(this);
        ReadDerivedSource(io, std::move(source));
        return true;
    }
    return GStdObject::ProcessTag(io, tag);
}

// ---- Adding and deleting sources ----

GDataSource* GSourceServer::AddNewSource(std::unique_ptr<GDataSource> source)
{
    if (source == nullptr)
        return nullptr;
    if (GetDeepChildPtrByID(source->GetID()) != nullptr)
        return nullptr;
    source->SetParent(this);
    GDataSource* added = source.release();
    GetChildPtrList().push_back(added);
    return added;
}

void GSourceServer::AddNewSource(GDataSource* source)
{
    // A source of the tree is already owned where it is; only one that is not below the server
    // yet comes over, and with it its ownership.
    if (source == nullptr || GetDeepChildPtrByID(source->GetID()) != nullptr)
        return;
    AddNewSource(std::unique_ptr<GDataSource>(source));
}

GDataSource* GSourceServer::ReadCalcColumnSource(GFileIO* io)
{
    if (io == nullptr)
        return nullptr;
    auto source = std::make_unique<GCalcColumnSource>(this);
    // Nothing hears of the source until it is whole and in its place.
    source->DisableBroadcasting();
    source->ReadFromFile(io);
    // The other application stores a fixed function in place of an equation.
    if (GDocumentFileQueries::IsFileVM4() && source->GetEquation().empty())
        UDMUtility::FunctionStringToTZCalcColumnEquation(source.get());
    GDataSource* added = AddNewSource(std::move(source));
    if (added == nullptr)
        return nullptr;
    added->EnableBroadcasting();
    GMessenger::PostAsyncMessage(added->GetID(), GMsg::kGenerateData, __FILE__, __func__, __LINE__);
    return added;
}

GDataSource* GSourceServer::ReadDerivedSource(GFileIO* io, std::unique_ptr<GDataSource> source)
{
    if (io == nullptr || source == nullptr)
        return nullptr;
    // Nothing hears of the source while it reads its block; its outputs are computed once the
    // main loop runs, when every input column has been read too.
    source->DisableBroadcasting();
    source->ReadFromFile(io);
    GDataSource* added = AddNewSource(std::move(source));
    if (added == nullptr)
        return nullptr;
    added->EnableBroadcasting();
    GMessenger::PostAsyncMessage(added->GetID(), GMsg::kGenerateData, __FILE__, __func__, __LINE__);
    return added;
}

template <typename Test>
void GSourceServer::DeleteSourcesWhere(Test test)
{
    StdObjectPtrList& sources = GetChildPtrList();
    for (auto it = sources.begin(); it != sources.end();)
    {
        GStdObject* source = *it;
        if (!test(source))
        {
            ++it;
            continue;
        }
        // Out of the list before it goes, so nothing reaches it through the server meanwhile.
        sources.erase(it);
        std::unique_ptr<GStdObject>{source}.reset();
        // The destructor may have removed other sources; start again from the front.
        it = sources.begin();
    }
}

void GSourceServer::DeleteAllSources()
{
    DeleteSourcesWhere([](const GStdObject*) { return true; });
}

void GSourceServer::DeleteAllNonRIRSources()
{
    DeleteSourcesWhere([](const GStdObject* source) {
        return !IsDeviceSourceType(source->GetType()) && source->GetType() != kSourceDCUType;
    });
}

// ---- Text import requests and messages ----

long GSourceServer::NewTextImportSource(SImportText* request)
{
    // Lives only for this import; it never joins the server's sources.
    auto source = std::make_unique<GTextImportSource>(this);
    if (source->GetID() == 0)
        return -1;
    const bool imported =
        source->UserConfigure(request) && source->SetUpOutputDataObjects(request) && source->UserGenerateData(request);
    return imported ? 0 : -1;
}

long GSourceServer::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kImportTextFile:
    case GMsg::kImportCSVFile:
    {
        SImportText fallback;
        SImportText* request = data != nullptr ? static_cast<SImportText*>(data) : &fallback;
        request->m_FileType = message == GMsg::kImportTextFile ? kFileTypeText : kFileTypeCSV;
        return NewTextImportSource(request);
    }
    case GMsg::kWriteToStream:
        WriteToXMBLStream(static_cast<std::wostream*>(data));
        return 0;
    case GMsg::kDebugTrace:
        MessageToAllChildren(message, data, false);
        return 0;
    default:
        break;
    }
    const long answer = MessageToAllChildren(message, data, false);
    return answer != 0 ? answer : GStdObject::Message(message, data);
}

GSourceServer* GetSourceServer()
{
    return dynamic_cast<GSourceServer*>(GStdObject::GetStdObjectPtr(kSourceServerType));
}
