#pragma once

#include <iosfwd>
#include <memory>

#include "objects/GStdObject.h"

class GDataSource;
class GFileIO;
struct SImportText;

// The owner of every data source: device sources, the text importer, calculated and derived
// columns' sources. A singleton object (its ID is its kind). Sources belong to the server, not to
// the columns they fill; the document stores the server's block after the data sets.
class GSourceServer : public GStdObject
{
public:
    explicit GSourceServer(GStdObject* parent);
    ~GSourceServer() override;

    std::string GetClassnameString() const override { return "GSourceServer"; }

    // ==== The server's block in the document ====

    // The DataSourceServer block: the server's common tags, then every source's block, except
    // device sources that have no sensor. Nothing when writing is off.
    void WriteToXMBLStream(std::wostream* stream) override;
    // The same block without any device source: what an undo snapshot keeps.
    void WriteNonRIRToXMBLStream(std::wostream* stream);
    // One tag of the server's block. The server keeps its ID whatever the block says; calculated
    // columns' sources are read and added, sources of kinds not built here are passed over with
    // their blocks.
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    // Device sources (the interfaces and instruments of data collection), by their kind; the
    // digital-control source is not one.
    static bool IsDeviceSourceType(EStdObjectType type);

    // ==== Adding and deleting sources ====

    // Appends the source to the server's sources and becomes its parent; a source already
    // below the server stays where it is. Answers the source when it is the server's.
    GDataSource* AddNewSource(std::unique_ptr<GDataSource> source);
    // The same for a source of the object tree: one already below the server is left alone.
    void AddNewSource(GDataSource* source);
    // Reads a calculated column's source whose start tag the reader has just passed, adds it to
    // the server and has its column computed once the main loop runs, when every input column has
    // been read too. Answers the source, or null when one with its ID is already here.
    GDataSource* ReadCalcColumnSource(GFileIO* io);
    // The same for a histogram or FFT source whose start tag the reader has just passed.
    GDataSource* ReadDerivedSource(GFileIO* io, std::unique_ptr<GDataSource> source);
    // Deletes every source, each out of the list before it goes.
    void DeleteAllSources();
    // Deletes every source that is not a device source (the digital-control source stays too).
    void DeleteAllNonRIRSources();

    // ==== Text import requests ====

    // 513 and 514 import a text or CSV file (SImportText* as data, a default request without);
    // 568 writes the server's block to the stream given; 57 and any other message go to the
    // sources in turn until one answers, then to the object base.
    long Message(GMsg::EMessage message, void* data) override;

    // One import of a text file through a text-import source that lives only for it: 0 when
    // every step succeeded, -1 otherwise.
    long NewTextImportSource(SImportText* request);

private:
    // ==== Members of the server's block ====

    void WriteBlock(std::wostream* stream, bool withDeviceSources);

    // ==== Members of adding and deleting sources ====

    // Deletes the sources for which the test holds, in list order.
    template <typename Test>
    void DeleteSourcesWhere(Test test);

    // ==== Members of text import requests ====
};

// The application's source server, or null while there is none.
GSourceServer* GetSourceServer();
