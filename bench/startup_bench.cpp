// SPDX-License-Identifier: Apache-2.0
// Start-up and peak memory of whole processes, side by side: the window program's start-up to its main
// window shown and painted once (bench_startup_app), against a bare Qt program that shows one empty
// dialog (bench_startup_bare), and against the same showing one line of text in the main window's face
// (bench_startup_bare_text). All run offscreen, in turn, timed from the start of the process to its end,
// and to its first paint done (the moment the program writes to the descriptor it is given); the
// processor time and the peak memory are the kernel's own account of each finished child.
#include "paired.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Finished {
    double seconds;         // the whole process, from before its start to its end
    double cpuSeconds;      // the whole process's processor time, user and system
    double peakMiB;         // the kernel's account of the largest resident set
    double paintSeconds;    // from before its start to its first paint done
    double paintCpuSeconds; // its processor time by then
    // The stages the program marked before then, in order: each name and the processor time at it.
    std::vector<std::pair<std::string, double>> stages;
};

// "name=nanoseconds" words after the first two numbers of the program's line.
std::vector<std::pair<std::string, double>> stagesOf(const char* line) {
    std::vector<std::pair<std::string, double>> stages;
    std::istringstream words(line);
    std::string word;
    words >> word >> word; // the clock and the processor time at the first paint
    while (words >> word) {
        const std::size_t eq = word.find('=');
        if (eq == std::string::npos) continue;
        stages.emplace_back(word.substr(0, eq), std::stod(word.substr(eq + 1)) * 1e-9);
    }
    return stages;
}

double secondsOfTimespec(const timespec& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Finished runProcess(const char* program) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    // The child keeps the writing end: a descriptor of its own, open across the program's start.
    const int childEnd = fcntl(report[1], F_DUPFD, 10);
    if (childEnd < 0) throw std::runtime_error("no descriptor");
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("TARNWICK_FIRST_PAINT_FD=" + std::to_string(childEnd));
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    pid_t pid = 0;
    rusage usage{};
    int status = 0;
    timespec started{};
    const double seconds = secondsOf([&] {
        clock_gettime(CLOCK_MONOTONIC, &started);
        if (posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) != 0)
            throw std::runtime_error(std::string("cannot start ") + program);
        wait4(pid, &status, 0, &usage);
    });
    close(childEnd);
    close(report[1]);
    char line[512] = {};
    const ssize_t n = read(report[0], line, sizeof line - 1);
    close(report[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not end cleanly");
    long long paintedAt = 0, cpuAtPaint = 0;
    if (n <= 0 || std::sscanf(line, "%lld %lld", &paintedAt, &cpuAtPaint) != 2)
        throw std::runtime_error(std::string(program) + " told no first paint");
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return {seconds,
            cpu,
            static_cast<double>(usage.ru_maxrss) / 1024.0,
            static_cast<double>(paintedAt) * 1e-9 - secondsOfTimespec(started),
            static_cast<double>(cpuAtPaint) * 1e-9,
            stagesOf(line)};
}

// A start-up right after another program's end runs measurably slower or faster for what ran before it
// (the program started first in a fixed order of three took 1.115 of the bare program with text's time,
// started last 1.093). Each round runs the three in the next of the six orders, so that each follows
// each of the others equally often.
template <std::size_t N>
std::array<Finished, N> runInTurn(const std::array<const char*, N>& programs, int round) {
    std::array<std::size_t, N> order{};
    for (std::size_t i = 0; i < N; ++i)
        order[i] = i;
    std::size_t orders = 1;
    for (std::size_t i = 2; i <= N; ++i)
        orders *= i;
    for (std::size_t r = 0; r < static_cast<std::size_t>(round) % orders; ++r)
        std::next_permutation(order.begin(), order.end());
    std::array<Finished, N> finished{};
    for (const std::size_t i : order)
        finished[i] = runProcess(programs[i]);
    return finished;
}

void startupCompared(benchmark::State& state) {
    Paired time, peak, textTime, textPeak, textCpu, textPaint, textPaintCpu;
    int round = 0;
    for (auto _ : state) {
        const auto [app, bare, text] =
            runInTurn<3>({TARNWICK_STARTUP_APP, TARNWICK_STARTUP_BARE, TARNWICK_STARTUP_BARE_TEXT}, round++);
        time.add(app.seconds, bare.seconds);
        peak.add(app.peakMiB, bare.peakMiB);
        textTime.add(app.seconds, text.seconds);
        textPeak.add(app.peakMiB, text.peakMiB);
        textCpu.add(app.cpuSeconds, text.cpuSeconds);
        textPaint.add(app.paintSeconds, text.paintSeconds);
        textPaintCpu.add(app.paintCpuSeconds, text.paintCpuSeconds);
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
    state.counters["text_cpu_ratio"] = textCpu.counters().ratio;
    // To the first paint, against the bare program with text: what a user waits for.
    const Paired::Counters paint = textPaint.counters(), paintCpu = textPaintCpu.counters();
    state.counters["app_paint_ms"] = paint.a * 1e3;
    state.counters["text_paint_ms"] = paint.b * 1e3;
    state.counters["paint_ratio"] = paint.ratio;
    state.counters["paint_cpu_ratio"] = paintCpu.ratio;
}

// The processor time of each stage of a start-up, from the mark before it (the process's start for the
// first) to its own mark; the last, "painted", ends at the first paint done.
std::vector<std::pair<std::string, double>> stageTimes(const Finished& f) {
    std::vector<std::pair<std::string, double>> times;
    double before = 0;
    for (const auto& [name, cpu] : f.stages) {
        times.emplace_back(name, cpu - before);
        before = cpu;
    }
    times.emplace_back("painted", f.paintCpuSeconds - before);
    return times;
}

// Where the processor time goes before the first paint: the program and the bare program with text, in
// turn, each stage's median in milliseconds ("app_to_qt_ms": from the mark before to the application
// object made). The two mark different stages where their start-ups differ; both mark "main", "qt",
// "painting" (the first paint begun) and end at "painted".
void startupStages(benchmark::State& state) {
    std::map<std::string, std::vector<double>> app, text;
    int round = 0;
    for (auto _ : state) {
        const auto [a, t] = runInTurn<2>({TARNWICK_STARTUP_APP, TARNWICK_STARTUP_BARE_TEXT}, round++);
        for (const auto& [name, seconds] : stageTimes(a))
            app[name].push_back(seconds);
        for (const auto& [name, seconds] : stageTimes(t))
            text[name].push_back(seconds);
    }
    for (const auto& [name, seconds] : app)
        state.counters["app_to_" + name + "_ms"] = median(seconds) * 1e3;
    for (const auto& [name, seconds] : text)
        state.counters["text_to_" + name + "_ms"] = median(seconds) * 1e3;
}

} // namespace

BENCHMARK(startupStages)->Name("startup/stages")->Iterations(40)->Unit(benchmark::kMillisecond);
// 84 rounds, fourteen of each order: the medians then move by a few thousandths from run to run.
BENCHMARK(startupCompared)->Name("startup/app_vs_bare_qt")->Iterations(84)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
