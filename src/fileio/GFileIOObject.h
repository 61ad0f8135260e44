#pragma once

#include <iosfwd>

#include "fileio/ETagTypeFwd.h"

class GFileIO;

// The base of everything stored in a tag file. An object writes itself as tagged elements in
// WriteToXMBLStream and reads itself back through ReadFromFile, which offers each tag of its
// element to ProcessTag. A derived class handles the tags it knows and passes every other tag,
// the end tag included, to its base class's ProcessTag; what nobody handles is skipped whole.
class GFileIOObject
{
public:
    GFileIOObject() = default;
    // Copies carry the write-on flag and nothing else.
    GFileIOObject(const GFileIOObject& other) : m_bWriteOn(other.m_bWriteOn) {}
    GFileIOObject& operator=(const GFileIOObject& other)
    {
        m_bWriteOn = other.m_bWriteOn;
        return *this;
    }
    virtual ~GFileIOObject();

    // Reads tags until the object's own element ends: the first end tag, a "Stop" element or the
    // end of the stream. Tags that ProcessTag does not take are skipped with their content.
    virtual void ReadFromFile(GFileIO* io);
    // The base writes nothing.
    virtual void WriteToXMBLStream(std::wostream* stream);
    // True when the tag was handled and its content consumed. The base takes the end tag only.
    virtual bool ProcessTag(GFileIO* io, ETagType tag);
    // Called once before the first tag is read; the base does nothing.
    virtual void StartRead();

    // Whether the object is written when its owner writes the file.
    bool IsWriteOn() const { return m_bWriteOn; }
    void SetWriteOn(bool writeOn) { m_bWriteOn = writeOn; }

private:
    bool m_bWriteOn = true;
};
