#pragma once

#include <cstdint>

// The mouse cursor a page element or the application asks for. The numbers are stored and
// passed around as they are; the platform half maps each to a system shape or a picture.
enum ECursorType : std::int32_t
{
    kCursorArrow = 0,
    kCursorResizeNW = 1,
    kCursorResizeNE = 2,
    kCursorResizeSW = 3,
    kCursorResizeSE = 4,
    kCursorResizeLeft = 5,
    kCursorResizeRight = 6,
    kCursorResizeLeftRight = 7,
    kCursorXAxisPinLeft = 8,
    kCursorXAxisScroll = 9,
    kCursorXAxisPinRight = 10,
    kCursorResizeTop = 11,
    kCursorResizeBottom = 12,
    kCursorYAxisPinBottom = 13,
    kCursorYAxisScroll = 14,
    kCursorYAxisPinTop = 15,
    kCursorOpenHand = 16,
    kCursorClosedHand = 17,
    kCursorCrosshair = 18,
    kCursorIBeam = 19,
    kCursorNone = 20,
    kCursorDragAxis = 21,
    kCursorLeftGrabby = 34,
    kCursorRightGrabby = 35,
    kCursorXAxis = 36,
    kCursorYAxis = 37,
    kCursorResizeUpDown = 43,
    kCursorPencil = 46,
    kCursorCrosshairs = 48,
    // Not a shape: the page element picks the cursor for the mouse position (XGetCursorTypeFromMouse).
    kCursorFromElement = 53
};
