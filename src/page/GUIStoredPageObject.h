#pragma once

#include <iosfwd>

#include "fileio/ETagType.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

// A page object of a kind this program does not draw. It keeps the block it was read from,
// byte for byte, and writes it back unchanged, so that opening and saving a document loses none
// of its objects.
class GUIStoredPageObject : public GStdObject
{
public:
    GUIStoredPageObject(EStdObjectType type, GStdObject* parent);
    ~GUIStoredPageObject() override = default;

    std::string GetClassnameString() const override { return "GUIStoredPageObject"; }
    // Writes itself on GMsg::kWriteToStream, as every page object does when its page is saved.
    long Message(GMsg::EMessage message, void* data) override;

    // Takes the content of the element whose start tag the reader just returned, up to and
    // including its end tag, and whether the object is shown from the block's common tags.
    void ReadStoredBlock(GFileIO* io, ETagType tag);
    ETagType GetStoredTag() const { return m_tag; }
    const cppstring& GetStoredContent() const { return m_content; }
    bool HasStoredBlock() const { return m_tag != kUnknownTag; }

    // The stored element as it was read; nothing when none was read.
    void WriteToXMBLStream(std::wostream* stream) override;

private:
    void ReadLeadingVisibility();

    ETagType m_tag = kUnknownTag;
    cppstring m_content;
};
