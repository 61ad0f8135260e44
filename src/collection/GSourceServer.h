#pragma once

#include <iosfwd>

#include "objects/GStdObject.h"

class GDataSource;
class GFileIO;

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

    // ==== Adding and deleting sources ====

    // ==== Text import requests ====

private:
    // ==== Members of the server's block ====

    // ==== Members of adding and deleting sources ====

    // ==== Members of text import requests ====
};

// The application's source server, or null while there is none.
GSourceServer* GetSourceServer();
