#include "core/GVersion.h"

#include <cwchar>
#include <iomanip>
#include <locale>
#include <sstream>

GVersion::GVersion(std::uint32_t inMajor, std::uint32_t inMinor, std::uint32_t inBuild, std::uint32_t inRevision)
    : major(inMajor), minor(inMinor), build(inBuild), revision(inRevision)
{
}

GVersion::GVersion(const cppstring& versionText) { SetString(versionText); }

bool GVersion::SetString(const cppstring& versionText)
{
    major = minor = build = revision = 0;
    // A text kept by an earlier call would otherwise stand in for the numbers read now.
    text.clear();

    unsigned int parts[4] = {0, 0, 0, 0};
    const int read = std::swscanf(versionText.c_str(), L"%u.%u.%u.%u", &parts[0], &parts[1], &parts[2], &parts[3]);
    major = parts[0];
    minor = parts[1];
    build = parts[2];
    revision = parts[3];
    if (read != 4)
        text = versionText;
    return true;
}

bool GVersion::operator==(const GVersion& other) const
{
    return major == other.major && minor == other.minor && build == other.build && revision == other.revision;
}

bool GVersion::operator>(const GVersion& other) const
{
    if (major != other.major)
        return major > other.major;
    if (minor != other.minor)
        return minor > other.minor;
    if (build != other.build)
        return build > other.build;
    return revision > other.revision;
}

bool GVersion::operator<(const GVersion& other) const { return !(*this == other) && !(*this > other); }

bool GVersion::operator<=(const GVersion& other) const { return *this == other || *this < other; }

bool GVersion::operator>=(const GVersion& other) const { return *this == other || *this > other; }

cppstring GVersion::Format(std::size_t parts, std::size_t width) const
{
    const std::uint32_t values[4] = {major, minor, build, revision};
    std::wostringstream out;
    out.imbue(std::locale::classic());  // no digit grouping, whatever the global locale says
    out << values[0];
    for (std::size_t i = 1; i < parts; ++i)
        out << L'.' << std::setw(static_cast<int>(width)) << std::setfill(L'0') << values[i];
    return cppstring(out.str());
}

cppstring GVersion::GetString(std::size_t width) const
{
    if (!text.empty())
        return text;
    return Format(4, width);
}

cppstring GVersion::GetTruncatedString(std::size_t width) const
{
    if (revision != 0)
        return Format(4, width);
    if (build != 0)
        return Format(3, width);
    return Format(2, width);
}

bool GVersion::Ignore() const { return major == 0 && minor == 0 && build == 0 && revision == 0; }
