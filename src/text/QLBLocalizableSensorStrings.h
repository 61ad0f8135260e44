#pragma once

#include <iosfwd>
#include <map>

#include "text/cppstring.h"

// Translations of sensor, calibration, unit and math-constant names between the English form that
// the sensor catalogue and documents store and the form this installation shows. Read from
// "LocalizableSensorStrings.txt" by the resource-string load. Static members only.
class QLBLocalizableSensorStrings
{
public:
    QLBLocalizableSensorStrings() = delete;

    // Reads the file into both maps; false (maps unchanged) when it cannot be opened.
    static bool ReadStringsFromFile(const cppstring& path);
    // The reader of ReadStringsFromFile, on text already decoded.
    static void ReadStringsFromStream(std::wistream& in);

    // The name to show for an English name; the name itself when none is listed.
    static cppstring GetLocalizedSensorString(const cppstring& englishName);
    // The English name of a shown name; the name itself when none is listed.
    static cppstring GetEnglishSensorStringFromLocalized(const cppstring& localizedName);

    // Forgets every mapping, for a fresh load from another folder.
    static void Clear();

private:
    static std::map<cppstring, cppstring> englishToLocalized;
    static std::map<cppstring, cppstring> localizedToEnglish;
};
