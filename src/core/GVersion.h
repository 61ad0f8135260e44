#pragma once

#include <cstddef>
#include <cstdint>

#include "text/cppstring.h"

// A four-part version number (major.minor.build.revision): the version of the application that
// wrote a document, of an interface's firmware or of a device library. A text that does not read
// as four numbers is kept as it was, for display; comparisons use the numbers read before the
// text stopped making sense.
class GVersion
{
public:
    GVersion() = default;
    GVersion(std::uint32_t inMajor, std::uint32_t inMinor, std::uint32_t inBuild, std::uint32_t inRevision);
    explicit GVersion(const cppstring& versionText);
    GVersion(const GVersion& other) = default;
    GVersion& operator=(const GVersion& other) = default;
    virtual ~GVersion() = default;

    // Reads "%u.%u.%u.%u"; anything after the fourth number is ignored. When fewer than four
    // numbers are read, the parts read so far are kept, the rest are 0 and the whole text is
    // kept for GetString. Always true.
    bool SetString(const cppstring& versionText);

    // Part by part, most significant first; the kept text plays no part.
    bool operator==(const GVersion& other) const;
    bool operator>(const GVersion& other) const;
    bool operator<(const GVersion& other) const;
    bool operator<=(const GVersion& other) const;
    bool operator>=(const GVersion& other) const;

    // All four parts, each after the first zero-filled to at least width digits; the kept text
    // instead when there is one.
    cppstring GetString(std::size_t width) const;
    // Major and minor, then build and revision only as far as the last non-zero part; never the
    // kept text.
    cppstring GetTruncatedString(std::size_t width) const;

    // An all-zero version stands for "no version": callers make no comparison with it.
    bool Ignore() const;

    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;
    std::uint32_t revision = 0;
    cppstring text;

private:
    cppstring Format(std::size_t parts, std::size_t width) const;
};
