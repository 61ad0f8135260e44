#pragma once

#include "objects/GStdObject.h"
#include "text/GDeviceRect.h"
#include "text/GHook.h"

struct SReplayWindowControl;
struct SReplayWindowPositionQuery;

// The replay window's lasting state: where it stands on the screen, whether it is shown, its
// replay speed and whether it repeats. The main window owns it (a singleton, ID 9); the
// document stores this state and puts it back when a document is read. While it lives, pages move,
// show and hide it and ask where it stands through the hooks it installs.
class GReplayWindow : public GStdObject
{
public:
    explicit GReplayWindow(GStdObject* parent);
    ~GReplayWindow() override;

    std::string GetClassnameString() const override { return "GReplayWindow"; }

    // Left, top, right and bottom in screen pixels.
    GDeviceRect GetWindowPosition() const { return m_Position; }
    void SetWindowPosition(const GDeviceRect& position) { m_Position = position; }
    void Show() { m_bShown = true; }
    void Hide() { m_bShown = false; }
    bool IsShown() const { return m_bShown; }

    // The factor between replay time and collection time.
    double GetReplaySpeed() const { return m_ReplaySpeed; }
    void SetReplaySpeed(double speed) { m_ReplaySpeed = speed; }
    bool IsRepeat() const { return m_bRepeat; }
    void SetRepeat(bool repeat) { m_bRepeat = repeat; }
    // The window's controls show the speed and repeat setting again.
    void UpdateControlValues();
    // The data set the window replays (0: the latest run), and its menu of data sets built anew.
    StdIDT GetDataSetID() const { return m_DataSetID; }
    void SetDataSetID(StdIDT id) { m_DataSetID = id; }
    void RebuildDataSetMenu();

private:
    GDeviceRect m_Position;
    bool m_bShown = false;
    double m_ReplaySpeed = 1.0;
    bool m_bRepeat = false;
    StdIDT m_DataSetID = 0;
    GHook<SReplayWindowPositionQuery>::Token m_positionQuery;
    GHook<SReplayWindowControl>::Token m_control;
};

// The application's replay window, or null while there is none.
GReplayWindow* GetReplayWindow();
