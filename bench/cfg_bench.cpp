// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg's work that grows with what it is given: `set` with many assignments, an operator the
// presets do not know (the nearest names of the provider database), and reading that database. In the
// process, on a file in the temporary folder; the database is the system's
// (/usr/share/mobile-broadband-provider-info) or $TARNWICK_BENCH_DATABASE.
#include "cfg/commands.h"
#include "cfg/config_io.h"
#include "cfg/field_edit.h"
#include "cfg/fresh_image.h"
#include "presets/provider_database.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::filesystem::path databasePath() {
    const char* given = std::getenv("TARNWICK_BENCH_DATABASE");
    return given ? given : "/usr/share/mobile-broadband-provider-info/serviceproviders.xml";
}

class ConfigFile {
  public:
    ConfigFile()
        : path_(std::filesystem::temp_directory_path() / ("tarnwick-cfg-bench-" + std::to_string(getpid()))) {
        std::ostringstream err;
        if (!saveImage(path_.string(), freshImage(), err)) throw std::runtime_error(err.str());
    }
    ~ConfigFile() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    std::string path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

// The same few settings given again and again with the same values: the command is taken.
std::vector<std::string> sameAssignments(std::size_t n) {
    const char* const cycle[] = {"videoLength=10", "shotNumber=3 Photos",   "passwordDigits=1234",
                                 "orgName=Acme",   "timer1=07:30-18:00 on", "operator=Germany / Vodafone"};
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n; ++i)
        out.emplace_back(cycle[i % std::size(cycle)]);
    return out;
}

// A value that changes with every assignment, among settings given with the same one: every change
// changes a kept meaning, and the command is refused as a contradiction once all are made.
std::vector<std::string> changingAssignments(std::size_t n) {
    std::vector<std::string> out = sameAssignments(n);
    for (std::size_t i = 0; i < n; i += 2)
        out[i] = "videoLength=" + std::to_string(i);
    return out;
}

void runSetWith(benchmark::State& state, const std::vector<std::string>& assignments, int expected) {
    const ConfigFile file;
    for (auto _ : state) {
        std::ostringstream out, err;
        const int status = runSet(file.path(), assignments, {out, err});
        if (status != expected) {
            state.SkipWithError(("set ended with " + std::to_string(status) + ": " + err.str()).c_str());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(assignments.size()));
}

void BM_SetSameValues(benchmark::State& state) {
    runSetWith(state, sameAssignments(static_cast<std::size_t>(state.range(0))), EXIT_DONE);
}
BENCHMARK(BM_SetSameValues)
    ->Name("cfg_set/same_values")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_SetChangingValues(benchmark::State& state) {
    runSetWith(state, changingAssignments(static_cast<std::size_t>(state.range(0))), EXIT_REFUSED);
}
BENCHMARK(BM_SetChangingValues)
    ->Name("cfg_set/changing_values")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// operator= with a value no preset and no operator of the database has: its refusal names the five
// nearest of all operators (or of the one country named).
void unknownOperator(benchmark::State& state, const std::string& value) {
    useProviderDatabaseFile(databasePath());
    if (!providerDatabase().loaded()) {
        state.SkipWithError(providerDatabaseMessage(providerDatabase()).c_str());
        return;
    }
    for (auto _ : state) {
        CameraSettings image = freshImage();
        Editor editor(image);
        const auto refusal = editor.assign("operator", value);
        if (!refusal) {
            state.SkipWithError("taken");
            return;
        }
        benchmark::DoNotOptimize(refusal->reason.data());
    }
}

void BM_UnknownOperatorShort(benchmark::State& state) {
    unknownOperator(state, "Zzyzx Mobile");
}
BENCHMARK(BM_UnknownOperatorShort)->Name("operator/unknown/short")->Unit(benchmark::kMicrosecond);

void BM_UnknownOperatorOfACountry(benchmark::State& state) {
    unknownOperator(state, "Sweden / Halebopp");
}
BENCHMARK(BM_UnknownOperatorOfACountry)->Name("operator/unknown/of_a_country")->Unit(benchmark::kMicrosecond);

void BM_UnknownOperatorLong(benchmark::State& state) {
    unknownOperator(state, std::string(1000, 'x'));
}
BENCHMARK(BM_UnknownOperatorLong)->Name("operator/unknown/1000_characters")->Unit(benchmark::kMicrosecond);

void BM_ReadProviderDatabase(benchmark::State& state) {
    const std::filesystem::path path = databasePath();
    for (auto _ : state) {
        const ProviderDatabase db = readProviderDatabase(path);
        if (!db.loaded()) {
            state.SkipWithError(providerDatabaseMessage(db).c_str());
            return;
        }
        benchmark::DoNotOptimize(db.countries.data());
    }
}
BENCHMARK(BM_ReadProviderDatabase)->Name("provider_database/read")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
