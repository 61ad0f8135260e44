#include "gx/GFileIO_Colors.h"

#include <sstream>

#include "gx/SColor.h"

cppstring GFileIOColors::ConvertSColorToString(SColor color)
{
    std::wostringstream text;
    text << color;
    return text.str();
}

SColor GFileIOColors::ConvertStringToSColor(const cppstring& text)
{
    std::wistringstream stream(text);
    SColor color;
    stream >> color;
    return color;
}
