#pragma once

#include <cstdint>
#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"
#include "units/SUnitConversion.h"

// A sensor plugged into a source: the sensor map's identifier name ("MD", "USB_MD" …), what the
// catalogue says of it (family, sub-family, calibration units, unit conversions) and the data
// column it fills.
class GMBLSensor : public GStdObject
{
public:
    // The source (or the controller) appends the sensor to its children.
    GMBLSensor(GStdObject* parent, const cppstring& idName);
    ~GMBLSensor() override = default;

    std::string GetClassnameString() const override { return "GMBLSensor"; }

    const cppstring& GetIDName() const { return m_idName; }
    bool IsMotionDetector() const;
    bool IsPhotogate() const;
    // A full-spectrum or wavelength spectrometer.
    bool IsSpectrometer() const { return m_bSpectrometer; }
    void SetSpectrometer(bool spectrometer) { m_bSpectrometer = spectrometer; }

    cppstring GetSensorFamily() const { return m_family; }
    void SetSensorFamily(const cppstring& family) { m_family = family; }
    cppstring GetSensorSubFamily() const { return m_subFamily; }
    void SetSensorSubFamily(const cppstring& subFamily) { m_subFamily = subFamily; }

    // The units of the current calibration, as shown.
    cppstring GetPrettyUnits() const { return m_calibrationUnits; }
    void SetPrettyUnits(const cppstring& units) { m_calibrationUnits = units; }
    std::vector<SUnitConversion> GetConversions() const { return m_conversions; }
    void SetConversions(const std::vector<SUnitConversion>& conversions);
    // The conversion the readings are shown in; -1 shows them in the calibration's units.
    std::int64_t GetDisplayedUnitIndex() const { return m_nDisplayedUnitIndex; }
    // An index that names no conversion shows the calibration's units.
    void SetDisplayedUnitIndex(std::int64_t index);
    // The "to" units of the displayed conversion, else the calibration's units.
    cppstring GetDisplayedUnits() const;

    // The ID of the first data column the sensor fills; 0 when there is none.
    StdIDT GetSensorColumnID() const { return m_nColumnID; }
    void SetSensorColumnID(StdIDT columnID) { m_nColumnID = columnID; }

    // Where the sensor is plugged in: its source's object ID and its channel on that source.
    static constexpr std::uint64_t kNoChannel = ~std::uint64_t(0);
    StdIDT GetSourceID() const { return m_SourceID; }
    // The sensor has no calibration object of its own yet, so moving it only stores the ID.
    void SetSourceID(StdIDT sourceID) { m_SourceID = sourceID; }
    std::uint64_t GetChannelIndex() const { return m_ChannelIndex; }
    void SetChannelIndex(std::uint64_t channel) { m_ChannelIndex = channel; }

private:
    cppstring m_idName;
    cppstring m_family;
    cppstring m_subFamily;
    cppstring m_calibrationUnits;
    std::vector<SUnitConversion> m_conversions;
    std::int64_t m_nDisplayedUnitIndex = -1;
    bool m_bSpectrometer = false;
    StdIDT m_nColumnID = 0;
    StdIDT m_SourceID = 0;
    std::uint64_t m_ChannelIndex = kNoChannel;
};
