#include "bench_guard.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace bench_guard {

namespace {

std::atomic<bool> g_failed{false};

long residentMiB()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long pages = 0;
    long resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024 : 0;
}

// Started before main; it lives as long as the process.
struct Guard
{
    Guard()
    {
        long limit = 2048;
        if (const char *set = std::getenv("ORVANE_BENCH_MEMORY_MIB"))
            limit = std::strtol(set, nullptr, 10);
        if (limit <= 0)
            return;
        std::thread([limit] {
            for (;;) {
                const long now = residentMiB();
                if (now > limit) {
                    std::fprintf(stderr,
                                 "bench: %ld MiB resident, past the limit of %ld MiB "
                                 "(ORVANE_BENCH_MEMORY_MIB); stopped\n",
                                 now, limit);
                    std::fflush(stderr);
                    _exit(3);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }).detach();
    }
    // After main has returned: a bench that measured nothing ends the program as failed.
    ~Guard()
    {
        if (g_failed)
            _exit(1);
    }
};

Guard g_guard;

} // namespace

bool requireRows(benchmark::State &state, std::int64_t rows, const char *what)
{
    if (rows > 0)
        return true;
    g_failed = true;
    state.SkipWithError(what);
    return false;
}

} // namespace bench_guard
