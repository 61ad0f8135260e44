#pragma once

#include <cstdint>
#include <iosfwd>
#include <limits>

#include "gx/SColor.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

// What columns and function models have in common: a name, a short name, a display colour, the
// data source that fills the object, display precision and the live (latest collected) value.
class GQLBData : public GStdObject
{
public:
    GQLBData(EStdObjectType type, GStdObject* parent);
    ~GQLBData() override;

    std::string GetClassnameString() const override { return "GQLBData"; }

    // ---- Names ----
    cppstring GetName() const { return m_name; }
    // Stores the name made valid for the data world (no separator text, no double quotes, never
    // empty). Always marks the readout texts stale; with announce, broadcasts GMsg::kNameChanged
    // to the listeners and the application when the name changed. Uniqueness within the data set
    // is the data set's business.
    void SetName(const cppstring& name, bool announce = true);
    // May be empty.
    cppstring GetShortName() const { return m_shortName; }
    // Marks the readout texts stale when the text changes.
    void SetShortName(const cppstring& shortName);
    // The parent data set's name; empty without a data-set parent.
    cppstring GetParentName() const;
    // The data set's name, the separator text and the object's name: the form by which objects
    // are found and written into expressions and files.
    cppstring GetFullName() const;
    // The same with a blank on each side of the separator, as users read it in legends.
    cppstring GetFullNameWithSpaces() const;

    // ---- Appearance ----
    SColor GetColor() const { return m_color; }
    bool SetColor(const SColor& color);
    bool IsThickLines() const { return m_bThickLines; }
    // Answers the new value.
    bool SetThickLines(bool thick);

    // ---- Data source ----
    // 0 when no source fills the object.
    StdIDT GetDataSourceID() const { return m_nDataSourceID; }
    void SetDataSourceID(StdIDT id) { m_nDataSourceID = id; }
    bool HasDataSource() const { return m_nDataSourceID != 0; }
    // The object the data-source ID names, or null.
    GStdObject* GetDataSourcePtr() const;
    // The kind of that object; 0 when there is none.
    EStdObjectType GetDataSourceType() const;

    // ---- Display precision ----
    // Automatic decimal places imply precision in decimal places; the setters keep that so.
    int GetPrecision() const { return m_nPrecision; }
    virtual bool SetPrecision(int precision);
    // False: the precision counts significant figures.
    bool IsPrecisionDecimal() const { return m_bPrecisionDecimal; }
    bool SetPrecisionDecimal(bool decimal);
    // The decimal places grow with the values put into the object.
    bool IsAutomaticDecimal() const { return m_bAutomaticDecimal; }
    bool SetAutomaticDecimal(bool automatic);

    // ---- Live value ----
    // NaN when there is none.
    double GetLiveDataValue() const { return m_fLiveDataValue; }
    // Ignores NaN and infinities; a new value marks the readout texts stale.
    void SetLiveDataValue(double value);
    void ClearLiveDataValue();

    // ---- Object life ----
    // Copies the data-object members of another data object.
    virtual void Copy(GStdObject* source);
    // Removes the object's data; a plain data object holds none.
    virtual void DeleteData() {}
    // A description of the object for the user; empty for a plain data object.
    virtual cppstring GetInfoString() { return cppstring(); }
    // Follows a renumbered data source: nothing for a null pair or an old ID of 0.
    void ChangeOldIDToNewID(const SStdIDPair* pair);

    long Message(GMsg::EMessage message, void* data) override;
    void DebugTrace() override;

    void WriteToXMBLStream(std::wostream* stream) override;
    bool ProcessTag(GFileIO* io, ETagType tag) override;

protected:
    // Whether the readout texts built from name, units and live value must be built again.
    bool IsReadoutStale() const { return m_bReadoutStale; }
    void SetReadoutStale(bool stale) { m_bReadoutStale = stale; }

private:
    // One tag of ProcessTag, with broadcasting held back by the caller.
    bool ReadTag(GFileIO* io, ETagType tag);

    cppstring m_name;
    SColor m_color;
    StdIDT m_nDataSourceID = 0;
    cppstring m_shortName;
    bool m_bThickLines = false;
    int m_nPrecision = 0;
    bool m_bPrecisionDecimal = true;
    bool m_bAutomaticDecimal = true;
    double m_fLiveDataValue = std::numeric_limits<double>::quiet_NaN();
    bool m_bReadoutStale = false;
};
