#include "core/GProcessors.h"

#include <charconv>

std::optional<std::size_t> GProcessorsOfQuota(long long quotaMicroseconds, long long periodMicroseconds)
{
    if (quotaMicroseconds <= 0 || periodMicroseconds <= 0)
        return std::nullopt;
    const long long processors = (quotaMicroseconds + periodMicroseconds - 1) / periodMicroseconds;
    return static_cast<std::size_t>(processors);
}

std::optional<std::size_t> GProcessorsOfQuota(std::string_view cpuMax)
{
    const std::size_t space = cpuMax.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::string_view quotaText = cpuMax.substr(0, space);
    std::string_view periodText = cpuMax.substr(space + 1);
    while (!periodText.empty() && (periodText.back() == '\n' || periodText.back() == ' '))
        periodText.remove_suffix(1);
    long long quota = 0;
    long long period = 0;
    const auto quotaRead = std::from_chars(quotaText.data(), quotaText.data() + quotaText.size(), quota);
    const auto periodRead = std::from_chars(periodText.data(), periodText.data() + periodText.size(), period);
    // "max" (no quota) is no number.
    if (quotaRead.ec != std::errc() || quotaRead.ptr != quotaText.data() + quotaText.size() ||
        periodRead.ec != std::errc() || periodRead.ptr != periodText.data() + periodText.size())
        return std::nullopt;
    return GProcessorsOfQuota(quota, period);
}
