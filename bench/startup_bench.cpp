// SPDX-License-Identifier: Apache-2.0
// Start-up and peak memory of whole processes, side by side: the window program's start-up to its main
// window shown and painted once (bench_startup_app), against a bare Qt program that shows one empty
// dialog (bench_startup_bare), and against the same showing one line of text in the main window's face
// (bench_startup_bare_text). All run offscreen, in turn, timed from the start of the process to its end;
// the peak memory is the kernel's own account of each finished child.
#include "paired.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

struct Finished {
    double seconds;
    double peakMiB;
};

Finished runProcess(const char* program) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    pid_t pid = 0;
    rusage usage{};
    int status = 0;
    const double seconds = secondsOf([&] {
        if (posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) != 0)
            throw std::runtime_error(std::string("cannot start ") + program);
        wait4(pid, &status, 0, &usage);
    });
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not end cleanly");
    return {seconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void startupCompared(benchmark::State& state) {
    Paired time, peak, textTime, textPeak;
    for (auto _ : state) {
        const Finished app = runProcess(TARNWICK_STARTUP_APP);
        const Finished bare = runProcess(TARNWICK_STARTUP_BARE);
        const Finished text = runProcess(TARNWICK_STARTUP_BARE_TEXT);
        time.add(app.seconds, bare.seconds);
        peak.add(app.peakMiB, bare.peakMiB);
        textTime.add(app.seconds, text.seconds);
        textPeak.add(app.peakMiB, text.peakMiB);
    }
    time.report(state, "app", "bare_qt", 1e3, "ms");
    const Paired::Counters memory = peak.counters();
    state.counters["app_peak_MiB"] = memory.a;
    state.counters["bare_qt_peak_MiB"] = memory.b;
    state.counters["peak_ratio"] = memory.ratio;
    const Paired::Counters withText = textTime.counters();
    state.counters["bare_text_ms"] = withText.b * 1e3;
    state.counters["text_ratio"] = withText.ratio;
    state.counters["bare_text_peak_MiB"] = textPeak.counters().b;
    state.counters["text_peak_ratio"] = textPeak.counters().ratio;
}

} // namespace

BENCHMARK(startupCompared)->Name("startup/app_vs_bare_qt")->Iterations(20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
