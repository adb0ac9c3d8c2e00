// SPDX-License-Identifier: Apache-2.0
// Where a start-up ends for its user: the window's first paint on the screen. Each start-up program of
// bench_startup calls endAfterFirstPaint() from its window's first paint. On the event loop's next turn,
// the paint done and flushed, it writes the clock and the process's processor time so far to the
// descriptor the benchmark named in TARNWICK_FIRST_PAINT_FD, then calls `end`, which ends the program.
#pragma once

#include <functional>

void endAfterFirstPaint(std::function<void()> end);
