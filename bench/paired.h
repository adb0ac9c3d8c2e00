// SPDX-License-Identifier: Apache-2.0
// Two things measured side by side: A and B run in turn inside one benchmark, each timed on its own, and
// their ratio taken pair by pair, so that the machine's drift during the run cancels out. The figures
// are the medians, reported as the benchmark's counters.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

template <class F> double secondsOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class Paired {
  public:
    void add(double a, double b) {
        a_.push_back(a);
        b_.push_back(b);
        ratio_.push_back(b > 0 ? a / b : 0);
    }
    struct Counters {
        double a, b, ratio; // medians of A, of B, and of A/B taken pair by pair
    };
    Counters counters() const { return {median(a_), median(b_), median(ratio_)}; }

    // Counters "<a>_us", "<b>_us" (medians, in microseconds unless told otherwise) and "ratio".
    void report(benchmark::State& state, const std::string& a, const std::string& b, double scale = 1e6,
                const std::string& unit = "us") const {
        const Counters c = counters();
        state.counters[a + "_" + unit] = c.a * scale;
        state.counters[b + "_" + unit] = c.b * scale;
        state.counters["ratio"] = c.ratio;
    }

  private:
    std::vector<double> a_, b_, ratio_;
};
