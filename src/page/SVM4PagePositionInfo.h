#pragma once

#include "core/SRealPoint.h"

// Where a page object read from the other analysis application's version-4 documents wants to
// be placed, and whether its graph has placed it yet. The position is in the data coordinates of
// the graph the object belongs to; (NaN, NaN) when there is none.
struct SVM4PagePositionInfo
{
    // Position (0, 0), then Init().
    SVM4PagePositionInfo();

    // No flags set; unplaced only while such a document is being opened, so objects made then wait
    // for their graph to place them; the position cleared.
    void Init();

    void SetPositionX(double x) { m_position.x = x; }
    void SetPositionY(double y) { m_position.y = y; }
    void SetPosition(const SRealPoint& position) { m_position = position; }
    SRealPoint GetPosition() const { return m_position; }
    // Both coordinates are finite numbers.
    bool HasPositionData() const;
    void ClearVMPositionData();

    // Ready when the flag says so or a position was read.
    bool ReadyForPlacement() const { return m_bReadyForPlacement || HasPositionData(); }
    bool SetReadyForPlacement(bool ready) { return m_bReadyForPlacement = ready; }
    bool Placed() const { return m_bPlaced; }
    // A placed object needs its position no more.
    void SetPlaced(bool placed);
    bool CompletedSpecialSetup() const { return m_bCompletedSpecialSetup; }
    void SetCompletedSpecialSetup(bool completed) { m_bCompletedSpecialSetup = completed; }
    // A helper a graph adds to such a document waits to be placed.
    void SetIsVM4HelperForPlacement();

    bool m_bCompletedSpecialSetup = false;
    bool m_bReadyForPlacement = false;
    bool m_bPlaced = true;
    SRealPoint m_position;
};
