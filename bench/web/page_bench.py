# SPDX-License-Identifier: Apache-2.0
"""The page's figures in headless Chromium (bench/README.md, "In the browser"); run with /usr/bin/python3
(Debian's python3-selenium) after `cmake --preset web -DTARNWICK_BENCH=ON && cmake --build build-web -j5`.

  sizes     tarnwick.html and the app folder's files, as built, gzip -9 -n and brotli -q 11
  startup   navigation start to the main window's first paint, tarnwick.html against bare_page.html,
            each run a fresh headless Chromium, the two pages taking turns, both from file://
  4g        the 4G setup opened ("4G Setup" pressed until its window has painted) and closed (Escape
            until the main window has painted again), many times in one page
  stages    where each page's start-up goes, from one run of each with Chromium's trace: the main
            thread's events summed in each stage (parsed, WebAssembly instantiated, window shown, painted)
  profile   the CPU profile of one start-up of --page (sampled every 50 us): the functions with the most
            time, themselves and with what they call (names need a page linked with --profiling-funcs)
  memory    the JavaScript heap (Performance.getMetrics) and the WebAssembly memory after loading and
            after the 4G setup opened

The moment a window has painted is marked from outside, never by the page: a script put before the
page's own (the DevTools protocol's addScriptToEvaluateOnNewDocument) wraps HTMLDialogElement's
showModal and marks "shown" when it returns, then "painted" in a task queued from the next animation
frame, that is once the frame with the window has been drawn. The same script is in both pages."""

import argparse
import collections
import json
import os
import shutil
import statistics
import subprocess
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WEB = os.path.join(ROOT, "build-web", "web")

MARKS = """
(function () {
    const bench = window.__bench = {onShown: null, instantiate: []};
    const showModal = HTMLDialogElement.prototype.showModal;
    let first = true;
    HTMLDialogElement.prototype.showModal = function () {
        const result = showModal.apply(this, arguments);
        if (first) {
            first = false;
            performance.mark("shown");
            requestAnimationFrame(function () {
                performance.mark("frame");
                setTimeout(function () { performance.mark("painted"); }, 0);
            });
        }
        if (bench.onShown) bench.onShown(this);
        return result;
    };
    for (const name of ["instantiate", "instantiateStreaming", "compile"]) {
        const original = WebAssembly[name];
        if (!original) continue;
        WebAssembly[name] = function () {
            const start = performance.now();
            return original.apply(this, arguments).then(function (r) {
                bench.instantiate.push({name: name, start: start, end: performance.now()});
                return r;
            });
        };
    }
})();
"""

STARTUP_FIGURES = """
const mark = name => { const m = performance.getEntriesByName(name); return m.length ? m[0].startTime : null; };
const nav = performance.getEntriesByType("navigation")[0];
const fcp = performance.getEntriesByType("paint").filter(e => e.name === "first-contentful-paint");
return {shown: mark("shown"), frame: mark("frame"), painted: mark("painted"),
        fcp: fcp.length ? fcp[0].startTime : null,
        responseEnd: nav.responseEnd, domInteractive: nav.domInteractive,
        instantiate: window.__bench.instantiate};
"""

OPEN_CLOSE = """
const done = arguments[arguments.length - 1];
const rounds = arguments[0];
(async function () {
    const afterPaint = () => new Promise(r => requestAnimationFrame(() => setTimeout(r, 0)));
    const main = document.querySelector("dialog[open]");
    const button = [...main.querySelectorAll("button")].find(b => b.textContent.trim() === "4G Setup");
    const out = [];
    for (let i = 0; i < rounds; ++i) {
        await afterPaint();
        const t0 = performance.now();
        const shown = new Promise(r => { window.__bench.onShown = r; });
        button.click();
        const setup = await shown;
        window.__bench.onShown = null;
        const t1 = performance.now();
        await afterPaint();
        const t2 = performance.now();
        const gone = new Promise(r => {
            const watch = new MutationObserver(() => { if (!setup.isConnected) { watch.disconnect(); r(); } });
            watch.observe(document.body, {childList: true});
        });
        const t3 = performance.now();
        setup.dispatchEvent(new KeyboardEvent("keydown", {key: "Escape", bubbles: true, cancelable: true}));
        await gone;
        const t4 = performance.now();
        await afterPaint();
        const t5 = performance.now();
        out.push({open_work: t1 - t0, open: t2 - t0, close_work: t4 - t3, close: t5 - t3});
    }
    done(out);
})();
"""

OPEN_ONLY = """
const done = arguments[arguments.length - 1];
const main = document.querySelector("dialog[open]");
const button = [...main.querySelectorAll("button")].find(b => b.textContent.trim() === "4G Setup");
window.__bench.onShown = () => requestAnimationFrame(() => setTimeout(() => done(true), 0));
button.click();
"""

WASM_MEMORY = "return (typeof wasmMemory !== 'undefined') ? wasmMemory.buffer.byteLength : HEAP8.length;"


def browser(unthrottled=False):
    options = webdriver.ChromeOptions()
    if unthrottled:
        # Frames as soon as they are ready, not at 60 a second: the time to a window's paint, not to the
        # next vertical blank.
        options.add_argument("--disable-frame-rate-limit")
        options.add_argument("--disable-gpu-vsync")
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-default-apps", "--lang=en-US", "--window-size=1280,900"]:
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.enable", {})
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": MARKS})
    driver.set_script_timeout(120)
    return driver


def open_page(driver, name):
    driver.get("file://" + os.path.join(WEB, name))
    end = time.monotonic() + 30
    while time.monotonic() < end:
        figures = driver.execute_script(STARTUP_FIGURES)
        if figures["painted"] is not None and figures["fcp"] is not None:
            return figures
        time.sleep(0.02)
    raise RuntimeError("no window painted in " + name)


def compressed(path):
    data = open(path, "rb").read()
    gz = len(subprocess.run(["gzip", "-9", "-n", "-c", path], check=True, capture_output=True).stdout)
    br = None
    if shutil.which("brotli"):
        br = len(subprocess.run(["brotli", "-q", "11", "-c", path], check=True, capture_output=True).stdout)
    return len(data), gz, br


def sizes():
    rows = [("tarnwick.html", os.path.join(WEB, "tarnwick.html"))]
    app = os.path.join(WEB, "app")
    rows += [("app/" + f, os.path.join(app, f)) for f in sorted(os.listdir(app))]
    rows.append(("bare_page.html", os.path.join(WEB, "bare_page.html")))
    total = [0, 0, 0]
    print("| file | bytes | gzip -9 | brotli -q 11 |\n|---|---|---|---|")
    for label, path in rows:
        raw, gz, br = compressed(path)
        if label.startswith("app/"):
            total = [total[0] + raw, total[1] + gz, total[2] + (br or 0)]
        print("| `%s` | %d | %d | %s |" % (label, raw, gz, br if br is not None else "-"))
    print("| app folder, total | %d | %d | %s |" % (total[0], total[1], total[2] if shutil.which("brotli") else "-"))


def startup(runs, page_name):
    results = {page_name: [], "bare_page.html": []}
    for i in range(runs):
        order = [page_name, "bare_page.html"] if i % 2 == 0 else ["bare_page.html", page_name]
        for name in order:
            driver = browser()
            try:
                results[name].append(open_page(driver, name))
            finally:
                driver.quit()
    page, bare = results[page_name], results["bare_page.html"]
    ratios = [p["painted"] / b["painted"] for p, b in zip(page, bare)]
    med = lambda rows, key: statistics.median(r[key] for r in rows)
    print("runs: %d each, fresh headless Chromium per run, alternately" % runs)
    for label, rows in [(page_name, page), ("bare_page.html", bare)]:
        inst = [r["instantiate"][0] for r in rows if r["instantiate"]]
        print("%-15s painted %.1f ms (min %.1f)  shown %.1f  fcp %.1f  responseEnd %.1f  domInteractive %.1f"
              "  wasm instantiate %.1f..%.1f (%.1f ms)" % (
                  label, med(rows, "painted"), min(r["painted"] for r in rows), med(rows, "shown"),
                  med(rows, "fcp"), med(rows, "responseEnd"), med(rows, "domInteractive"),
                  statistics.median(x["start"] for x in inst), statistics.median(x["end"] for x in inst),
                  statistics.median(x["end"] - x["start"] for x in inst)))
    print("ratio of the medians %.2f; median of the pair ratios %.2f" % (
        med(page, "painted") / med(bare, "painted"), statistics.median(ratios)))


def open_close(processes, rounds, warm, unthrottled):
    rows = []
    for _ in range(processes):
        driver = browser(unthrottled)
        try:
            open_page(driver, "tarnwick.html")
            rows += driver.execute_async_script(OPEN_CLOSE, rounds + warm)[warm:]
        finally:
            driver.quit()
    print("4G setup, %d openings in %d pages (after %d untimed each)%s:" % (
        len(rows), processes, warm, ", frames unthrottled" if unthrottled else ""))
    for key in ["open_work", "open", "close_work", "close"]:
        values = [r[key] for r in rows]
        print("  %-10s median %.2f ms  min %.2f  max %.2f" % (key, statistics.median(values), min(values), max(values)))
    print("  open+close median %.2f ms" % statistics.median(r["open"] + r["close"] for r in rows))


def memory(runs):
    for _ in range(runs):
        driver = browser()
        try:
            driver.execute_cdp_cmd("Performance.enable", {})
            open_page(driver, "tarnwick.html")
            time.sleep(0.5)
            metrics = lambda: {m["name"]: m["value"] for m in driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
            loaded, wasm_loaded = metrics(), driver.execute_script(WASM_MEMORY)
            driver.execute_async_script(OPEN_ONLY)
            time.sleep(0.5)
            opened, wasm_opened = metrics(), driver.execute_script(WASM_MEMORY)
            print("after loading: JSHeapUsedSize %.2f MiB (total %.2f), WebAssembly memory %.2f MiB, nodes %d;"
                  " 4G setup open: JSHeapUsedSize %.2f MiB (total %.2f), WebAssembly memory %.2f MiB, nodes %d" % (
                      loaded["JSHeapUsedSize"] / 2**20, loaded["JSHeapTotalSize"] / 2**20, wasm_loaded / 2**20,
                      loaded["Nodes"], opened["JSHeapUsedSize"] / 2**20, opened["JSHeapTotalSize"] / 2**20,
                      wasm_opened / 2**20, opened["Nodes"]))
            bare = browser()
            try:
                bare.execute_cdp_cmd("Performance.enable", {})
                open_page(bare, "bare_page.html")
                time.sleep(0.5)
                m = {x["name"]: x["value"] for x in bare.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
                print("  bare page: JSHeapUsedSize %.2f MiB (total %.2f), WebAssembly memory %.2f MiB" % (
                    m["JSHeapUsedSize"] / 2**20, m["JSHeapTotalSize"] / 2**20, bare.execute_script(WASM_MEMORY) / 2**20))
            finally:
                bare.quit()
        finally:
            driver.quit()


def traced_browser():
    options = webdriver.ChromeOptions()
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run", "--window-size=1280,900"]:
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    options.add_experimental_option("perfLoggingPrefs", {
        "enableNetwork": False, "enablePage": False,
        "traceCategories": "devtools.timeline,v8,v8.wasm,blink.user_timing,disabled-by-default-devtools.timeline"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": MARKS})
    return driver


def stages(name):
    driver = traced_browser()
    try:
        driver.get_log("performance")
        figures = open_page(driver, name)
        time.sleep(0.3)
        driver.get("about:blank")  # ends the trace
        events = [json.loads(e["message"])["message"] for e in driver.get_log("performance")]
        events = [m["params"] for m in events if m["method"] == "Tracing.dataCollected"]
    finally:
        driver.quit()
    shown = [e for e in events if e.get("name") == "shown"][0]
    thread = (shown.get("pid"), shown.get("tid"))
    anchor = shown["ts"] / 1000 - figures["shown"]
    instantiated = figures["instantiate"][0]["end"]
    print("%s: painted at %.1f ms" % (name, figures["painted"]))
    for label, start, end in [("to parsed (domInteractive)", 0, figures["domInteractive"]),
                              ("to WebAssembly instantiated", figures["domInteractive"], instantiated),
                              ("to window shown", instantiated, figures["shown"]),
                              ("to painted", figures["shown"], figures["painted"])]:
        spent = collections.Counter()
        for e in events:
            if (e.get("pid"), e.get("tid")) == thread and e.get("ph") == "X":
                if start <= e["ts"] / 1000 - anchor < end:
                    spent[e["name"]] += e.get("dur", 0) / 1000
        print("  %s, %.1f ms: %s" % (label, end - start, ", ".join(
            "%s %.1f" % kv for kv in spent.most_common(10) if kv[0] != "RunTask" and kv[1] >= 0.3)))


def profile(name):
    driver = browser()
    try:
        driver.execute_cdp_cmd("Profiler.enable", {})
        driver.execute_cdp_cmd("Profiler.setSamplingInterval", {"interval": 50})
        driver.execute_cdp_cmd("Profiler.start", {})
        figures = open_page(driver, name)
        samples = driver.execute_cdp_cmd("Profiler.stop", {})["profile"]
    finally:
        driver.quit()
    nodes = {n["id"]: n for n in samples["nodes"]}
    parent = {c: n["id"] for n in samples["nodes"] for c in n.get("children", [])}
    own, total = collections.Counter(), collections.Counter()
    for sample, delta in zip(samples["samples"], samples["timeDeltas"][1:] + [0]):
        frame = nodes[sample]["callFrame"]
        own[frame["functionName"] or frame["url"][-40:]] += delta / 1000
        seen, at = set(), sample
        while at is not None:
            function = nodes[at]["callFrame"]["functionName"]
            if function not in seen:
                total[function] += delta / 1000
                seen.add(function)
            at = parent.get(at)
    print("%s: painted at %.1f ms" % (name, figures["painted"]))
    print("  itself: " + ", ".join("%s %.1f" % kv for kv in own.most_common(15)))
    print("  with callees: " + ", ".join("%s %.1f" % kv for kv in total.most_common(40)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("what", nargs="*", default=["sizes", "startup", "4g", "memory"])
    parser.add_argument("--runs", type=int, default=30, help="start-ups of each page")
    parser.add_argument("--pages", type=int, default=5, help="pages the 4G setup is opened in")
    parser.add_argument("--rounds", type=int, default=40, help="timed openings of the 4G setup in each page")
    parser.add_argument("--page", default="tarnwick.html",
                        help="startup: the page in build-web/web/ timed against bare_page.html")
    parser.add_argument("--unthrottled", action="store_true",
                        help="4g: Chromium draws frames as soon as they are ready, not at 60 a second")
    args = parser.parse_args()
    for what in args.what:
        if what == "sizes":
            sizes()
        elif what == "startup":
            startup(args.runs, args.page)
        elif what == "4g":
            open_close(args.pages, args.rounds, 5, args.unthrottled)
        elif what == "stages":
            stages(args.page)
            stages("bare_page.html")
        elif what == "profile":
            profile(args.page)
        elif what == "memory":
            memory(2)
        else:
            sys.exit("unknown: " + what)


if __name__ == "__main__":
    main()
