#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// How many processors this thread may keep busy: those of its affinity mask (which threads it
// starts inherit), fewer where a cgroup's processor quota allows less time than that; at least 1.
// Every pool of workers sizes itself by this, never by std::thread::hardware_concurrency, which
// counts the whole machine: under "taskset -c 0,1" on eight cores it says 8, and four workers
// would share two processors.
std::size_t GUsableProcessorCount();

// The processors' worth of time a cgroup quota allows, rounded up: from cgroup v2's "cpu.max"
// ("max 100000", "150000 100000"), or from v1's quota and period in microseconds (a quota of -1
// is none). Nothing when there is no quota or the text is not understood.
std::optional<std::size_t> GProcessorsOfQuota(std::string_view cpuMax);
std::optional<std::size_t> GProcessorsOfQuota(long long quotaMicroseconds, long long periodMicroseconds);
