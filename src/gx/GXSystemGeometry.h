#pragma once

// Points and rectangles in system units: the drawing surface's points, 72 per logical inch,
// origin top left, y growing downwards.
struct SSystemPoint
{
    double x = 0.0;
    double y = 0.0;
};

struct SSystemRect
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};
