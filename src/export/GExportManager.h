#pragma once

// The export manager: one shared object, made on first request, that runs the exports of data
// and pages. So far only its life; the exports themselves come with the export feature.
class GExportManager
{
public:
    static GExportManager* GetExportManager();
    // Deletes the shared manager; the next request makes a new one.
    static void DestroyExportManager();
    // Whether the shared manager exists now.
    static bool Exists();

private:
    GExportManager() = default;
};
