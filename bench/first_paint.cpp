// SPDX-License-Identifier: Apache-2.0
#include "first_paint.h"

#include <QTimer>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Timestamps the turn after the first paint, then runs the caller's ending.
long long nanosecondsOf(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Stage {
    const char* name;
    long long cpu;
};

// A handful of stages at most; no allocation, so marking costs the start-up nothing to speak of.
std::array<Stage, 8> stages{};
std::size_t stageCount = 0;

} // namespace

void markStage(const char* name) {
    for (std::size_t i = 0; i < stageCount; ++i)
        if (std::strcmp(stages[i].name, name) == 0) return;
    if (stageCount < stages.size()) stages[stageCount++] = {name, nanosecondsOf(CLOCK_PROCESS_CPUTIME_ID)};
}

void endAfterFirstPaint(std::function<void()> end) {
    static bool ending = false;
    if (ending) return;
    ending = true;
    QTimer::singleShot(0, [end = std::move(end)] {
        const long long wall = nanosecondsOf(CLOCK_MONOTONIC);
        const long long cpu = nanosecondsOf(CLOCK_PROCESS_CPUTIME_ID);
        if (const char* fd = std::getenv("TARNWICK_FIRST_PAINT_FD")) {
            char line[512];
            int n = std::snprintf(line, sizeof line, "%lld %lld", wall, cpu);
            for (std::size_t i = 0; i < stageCount && n > 0 && n < static_cast<int>(sizeof line); ++i)
                n += std::snprintf(line + n, sizeof line - n, " %s=%lld", stages[i].name, stages[i].cpu);
            dprintf(std::atoi(fd), "%s\n", line);
        }
        end();
    });
}
