#include "core/GProcessors.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sched.h>

namespace
{
std::size_t AffinityCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return static_cast<std::size_t>(CPU_COUNT(&set));
    // A mask larger than cpu_set_t (more than 1024 processors): the machine's count will do.
    return std::thread::hardware_concurrency();
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process's cgroup path in the given hierarchy of /proc/self/cgroup: "" for v2's line
// ("0::/path"), or a v1 controller's name ("4:cpu,cpuacct:/path").
std::string CgroupPath(const std::string& controller)
{
    std::ifstream in("/proc/self/cgroup");
    std::string line;
    while (std::getline(in, line))
    {
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string names = line.substr(first + 1, second - first - 1);
        const bool match = controller.empty() ? names.empty()
                                               : ("," + names + ",").find("," + controller + ",") != std::string::npos;
        if (match)
            return line.substr(second + 1);
    }
    return std::string();
}

// The quota of the process's own cgroup, or of the root one that a container shows it; quotas
// set on the cgroups between are not looked for.
std::optional<std::size_t> QuotaCount()
{
    for (const std::string& folder : {"/sys/fs/cgroup" + CgroupPath(""), std::string("/sys/fs/cgroup")})
    {
        if (const auto count = GProcessorsOfQuota(FileText(folder + "/cpu.max")))
            return count;
    }
    for (const std::string& folder : {"/sys/fs/cgroup/cpu" + CgroupPath("cpu"), std::string("/sys/fs/cgroup/cpu")})
    {
        long long quota = 0;
        long long period = 0;
        std::ifstream quotaFile(folder + "/cpu.cfs_quota_us");
        std::ifstream periodFile(folder + "/cpu.cfs_period_us");
        if (quotaFile >> quota && periodFile >> period)
        {
            if (const auto count = GProcessorsOfQuota(quota, period))
                return count;
        }
    }
    return std::nullopt;
}
}  // namespace

std::size_t GUsableProcessorCount()
{
    std::size_t count = AffinityCount();
    if (const auto quota = QuotaCount())
        count = std::min(count, *quota);
    return std::max<std::size_t>(count, 1);
}
