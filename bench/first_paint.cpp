// SPDX-License-Identifier: Apache-2.0
#include "first_paint.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Timestamps the turn after the first paint, then runs the caller's ending.
long long nanosecondsOf(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

} // namespace

void endAfterFirstPaint(std::function<void()> end) {
    // Repeated paints stop here, so `end` runs only once.
    static bool ending = false;
    if (ending) return;
    ending = true;
    QTimer::singleShot(0, [end = std::move(end)] {
        // startup_bench subtracts its own CLOCK_MONOTONIC start from this value, so both must read
        // the same clock.
        const long long wall = nanosecondsOf(CLOCK_MONOTONIC);
        const long long cpu = nanosecondsOf(CLOCK_PROCESS_CPUTIME_ID);
        if (const char* fd = std::getenv("TARNWICK_FIRST_PAINT_FD"))
            dprintf(std::atoi(fd), "%lld %lld\n", wall, cpu);
        end();
    });
}
