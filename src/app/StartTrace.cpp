/*
 * Prints a timed line for each start-up step to standard error, only while TELKIRAN_START_TRACE is
 * set.
 */
#include "app/StartTrace.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace app {

void startTrace(const char* step) {
    // Read once, at the first call; setting the variable later in the run changes nothing.
    static const bool on = std::getenv("TELKIRAN_START_TRACE") != nullptr;
    if (!on)
        return;
    timespec now {}, cpu {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    rusage usage {};
    // Counts only the minor page faults of the calling thread.
    getrusage(RUSAGE_THREAD, &usage);
    // "start-trace <clock ms> <cpu ms> <page faults> <step>"
    std::fprintf(stderr, "start-trace %.3f %.3f %ld %s\n", double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6,
                 double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6, usage.ru_minflt, step);
}

} // namespace app
