#include "MemoryBudget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

namespace {

constexpr std::uint64_t none = std::numeric_limits<std::uint64_t>::max();

// The value of a "Name:   1234 kB" line of /proc/self/status, in bytes; 0 when it is not there.
std::uint64_t StatusBytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    std::uint64_t kilobytes = 0;
    while (status >> key) {
        if (key == name + ':' && status >> kilobytes)
            return kilobytes * 1024;
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

// What is left under a limit, or `none` when there is no limit.
std::uint64_t Left(std::uint64_t limit, std::uint64_t used)
{
    if (limit == none)
        return none;
    return limit > used ? limit - used : 0;
}

std::uint64_t LeftUnderRlimit(int resource, const char* usedField)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return none;
    return Left(limit.rlim_cur, StatusBytes(usedField));
}

// A cgroup v2 file of this process's group as a number; `none` for "max" or no such file.
std::uint64_t CgroupValue(const std::string& file)
{
    std::ifstream membership("/proc/self/cgroup");
    std::string line;
    while (std::getline(membership, line)) {
        if (line.rfind("0::", 0) != 0)
            continue;
        std::ifstream value("/sys/fs/cgroup" + line.substr(3) + "/" + file);
        std::uint64_t number = 0;
        if (value >> number)
            return number;
    }
    return none;
}

std::uint64_t PhysicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? std::uint64_t(pages) * std::uint64_t(pageSize) : none;
}

}  // namespace

std::size_t MemoryLeft()
{
    const std::uint64_t cgroupMax = CgroupValue("memory.max");
    const std::uint64_t left = std::min({PhysicalMemory(), LeftUnderRlimit(RLIMIT_AS, "VmSize"),
                                         LeftUnderRlimit(RLIMIT_DATA, "VmData"),
                                         Left(cgroupMax, cgroupMax == none ? 0 : CgroupValue("memory.current"))});
    if (left == none)
        return std::numeric_limits<std::size_t>::max();
    return std::size_t(std::min<std::uint64_t>(left, std::numeric_limits<std::size_t>::max()));
}

std::size_t MemoryBudget()
{
    return MemoryLeft() / 4;
}
