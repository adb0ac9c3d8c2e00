// SPDX-License-Identifier: Apache-2.0
// Opening and closing each window: headless (the scripted window system, which ends a dialog right after
// its initialisation) and on Qt offscreen (the real widgets, ended after the first paint). On Qt an empty
// QDialog shown and painted once is the yardstick.
#include "app/tarnwick_dlg.h"
#include "cellular/mms_setup_dlg.h"
#include "dialogs/digit_dialog.h"
#include "dialogs/org_name_dlg.h"
#include "dialogs/time_lapse_dlg.h"
#include "dialogs/timer_setting_dlg.h"
#include "platform/scripted/scripted_window_system.h"
#include "settings/camera_settings.h"
#include "settings/defaults.h"
#include "tests/support/test_image.h"

#ifdef TARNWICK_BENCH_QT
#include "bare_qt_dialog.h"
#include "hand_written_4g_setup.h"
#include "paired.h"
#include "platform/qt/qt_test_driver.h"
#include "platform/qt/qt_window_system.h"
#endif

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

namespace {

template <class D> void openCloseHeadless(benchmark::State& state) {
    applyDefaults(testImage());
    ScriptedWindowSystem ws;
    ws.strict = false; // every dialog without a script is cancelled once initialised
    ScopedWindowSystem use(ws);
    for (auto _ : state) {
        D dlg(testImage());
        benchmark::DoNotOptimize(dlg.DoModal());
    }
}

#define HEADLESS(D, name) BENCHMARK_TEMPLATE(openCloseHeadless, D)->Name("open_close/headless/" name)
HEADLESS(CTarnwickDlg, "main_window");
HEADLESS(CTimerSettingDlg, "timer");
HEADLESS(CPasswordDlg, "password");
HEADLESS(CSerialNoDlg, "serial_number");
HEADLESS(CTimeLapseDlg, "time_lapse");
HEADLESS(COrgNameDlg, "org_name");
HEADLESS(CMmsSetupDlg, "4g_setup");

#ifdef TARNWICK_BENCH_QT
template <class D> class EndsAfterFirstPaint : public D {
  public:
    using D::D;
    void OnPaint(CDC& dc) override {
        D::OnPaint(dc);
        this->EndDialog(IDCANCEL);
    }
};

template <class D> void openCloseQt(benchmark::State& state) {
    applyDefaults(testImage());
    ensureQtApplication();
    QtWindowSystem ws;
    ScopedWindowSystem use(ws);
    for (auto _ : state) {
        EndsAfterFirstPaint<D> dlg(testImage());
        benchmark::DoNotOptimize(dlg.DoModal());
    }
}

void bareQtDialog(benchmark::State& state) {
    ensureQtApplication();
    for (auto _ : state)
        showBareQtDialogOnce();
}

// What the 4G setup shows once opened (headless), for the hand-written yardstick to show the same.
std::vector<ShownControl> shown4gSetup() {
    applyDefaults(testImage());
    ScriptedWindowSystem ws;
    ws.strict = false;
    ScopedWindowSystem use(ws);
    CMmsSetupDlg dlg(testImage());
    dlg.DoModal();
    std::vector<ShownControl> shown;
    for (const auto& c : dlg.controls())
        shown.push_back({c->text(),
                         {c->items().begin(), c->items().end()},
                         c->curSel(),
                         c->isEnabled(),
                         c->passwordChar() != 0});
    return shown;
}

// The processor time of this thread: everything Qt does offscreen runs here, and unlike the clock it
// leaves out the time other programs take the processor from us.
template <class F> double threadSecondsOf(F&& f) {
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const double start = now();
    f();
    return now() - start;
}

// The 4G setup through the dialog layer against the same widgets written by hand, in turn; the ratio of
// the clock time, and of the thread's processor time ("cpu_ratio").
void setup4gAgainstHandWritten(benchmark::State& state) {
    const std::vector<ShownControl> shown = shown4gSetup();
    applyDefaults(testImage());
    ensureQtApplication();
    QtWindowSystem ws;
    ScopedWindowSystem use(ws);
    const auto openOurs = [] {
        EndsAfterFirstPaint<CMmsSetupDlg> dlg(testImage());
        benchmark::DoNotOptimize(dlg.DoModal());
    };
    const auto openByHand = [&] { showHandWritten4gSetupOnce(shown); };
    // Once each before timing: the first window of a process loads the faces and fills the caches.
    openOurs();
    openByHand();
    Paired wall, cpu;
    bool oursFirst = true;
    for (auto _ : state) {
        // Turn about, so that neither side always finds the other's glyphs and allocations warm.
        double ours = 0, byHand = 0, oursCpu = 0, byHandCpu = 0;
        const auto runOurs = [&] { ours = secondsOf([&] { oursCpu = threadSecondsOf(openOurs); }); };
        const auto runByHand = [&] { byHand = secondsOf([&] { byHandCpu = threadSecondsOf(openByHand); }); };
        if (oursFirst) {
            runOurs();
            runByHand();
        } else {
            runByHand();
            runOurs();
        }
        oursFirst = !oursFirst;
        wall.add(ours, byHand);
        cpu.add(oursCpu, byHandCpu);
    }
    wall.report(state, "4g_setup", "hand_written", 1e3, "ms");
    const Paired::Counters c = cpu.counters();
    state.counters["4g_setup_cpu_ms"] = c.a * 1e3;
    state.counters["hand_written_cpu_ms"] = c.b * 1e3;
    state.counters["cpu_ratio"] = c.ratio;
}
BENCHMARK(setup4gAgainstHandWritten)
    ->Name("open_close/qt/4g_setup_vs_hand_written")
    ->Unit(benchmark::kMillisecond);

#define ON_QT(D, name)                                                                                       \
    BENCHMARK_TEMPLATE(openCloseQt, D)->Name("open_close/qt/" name)->Unit(benchmark::kMillisecond)
BENCHMARK(bareQtDialog)->Name("open_close/qt/bare_qdialog")->Unit(benchmark::kMillisecond);
ON_QT(CTarnwickDlg, "main_window");
ON_QT(CTimerSettingDlg, "timer");
ON_QT(CPasswordDlg, "password");
ON_QT(CSerialNoDlg, "serial_number");
ON_QT(CTimeLapseDlg, "time_lapse");
ON_QT(COrgNameDlg, "org_name");
ON_QT(CMmsSetupDlg, "4g_setup");
#endif

} // namespace

BENCHMARK_MAIN();
