#include "fileio/GFileIO.h"

#include <sstream>

#include "gx/SColor.h"

// The colour conversions of the tag vocabulary live with the colour record, whose text form
// needs the standard colour table.

cppstring GFileIO::ConvertSColorToString(SColor color)
{
    std::wostringstream text;
    text << color;
    return text.str();
}

SColor GFileIO::ConvertStringToSColor(const cppstring& text)
{
    std::wistringstream stream(text);
    SColor color;
    stream >> color;
    return color;
}
