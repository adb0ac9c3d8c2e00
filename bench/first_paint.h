// SPDX-License-Identifier: Apache-2.0
// Where a start-up ends for its user: the window's first paint on the screen. Each start-up program of
// bench_startup calls endAfterFirstPaint() from its window's first paint. On the event loop's next turn,
// the paint done and flushed, it writes the clock and the process's processor time so far to the
// descriptor the benchmark named in TARNWICK_FIRST_PAINT_FD, then calls `end`, which ends the program.
// Stages marked before then with markStage() follow on the same line as "name=nanoseconds" of processor
// time, in the order they were marked, so the benchmark can tell which stage the time went to.
#pragma once

#include <functional>

void endAfterFirstPaint(std::function<void()> end);

// Notes the process's processor time at a stage of its start-up; `name` is a short word without spaces
// and must outlive the process's first paint (a literal). The first mark of a name is kept.
void markStage(const char* name);
