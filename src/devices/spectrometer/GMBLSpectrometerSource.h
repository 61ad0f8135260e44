#pragma once

// The spectrometer source. So far only its answer to the preferences.
class GMBLSpectrometerSource
{
public:
    // Whether the per-device spectrometer settings are kept in the preferences: they are not.
    static bool ReadWriteSpecPrefs() { return false; }
    // Closes and deletes every spectrometer object of the process; none are made yet.
    static void DeleteAllSpectrometers() {}
};
