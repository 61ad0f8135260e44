#pragma once

// The calculation engine. For now only its program-wide angle unit.
class GMathEngine
{
public:
    // True while angles are in radians, false for degrees; radians when the program starts. The
    // document owns the setting (GDocument::SetRadians); the functions read it at each call.
    static bool kbRadians;
};
