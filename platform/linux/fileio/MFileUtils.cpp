#include "fileio/MFileUtils.h"

namespace
{
constexpr std::uint32_t FourCharCode(const char (&code)[5])
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}
}  // namespace

std::uint32_t MFileUtils::GetThisAppCreatorCode() { return FourCharCode("GphL"); }

std::uint32_t MFileUtils::GetThisAppFileTypeCode() { return FourCharCode("GMBL"); }
