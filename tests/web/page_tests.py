#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The page in Debian's Chromium, operated from outside by the keyboard and the controls' accessible
names only (page_driver.py): for the same steps it saves the same bytes as the Linux program, through
the save picker and as a download; a load keeps the bytes the program does not interpret; the
accessibility tree names every control as the shared control-name model does; every window is
pictured; and the page asks for nothing beyond its own files. Run by scripts/web.sh:

    page_tests.py <build-web/web> <folder of the Linux program's saves> <expectations.json> <pictures>
"""

import functools
import http.server
import json
import os
import sys
import tempfile
import threading
import time
import unittest

from page_driver import Page, Keys

WEB, EXPECTED, EXPECTATIONS, PICTURES = sys.argv[1:5]
del sys.argv[1:5]
PAGE_URL = "file://" + os.path.abspath(os.path.join(WEB, "tarnwick.html"))
with open(EXPECTATIONS, encoding="utf-8") as f:
    EXPECT = json.load(f)

MAIN, TIMER, PASSWORD, SERIAL_NO, TIME_LAPSE, ORG_NAME, SETUP_4G, FIND_APN, SENDER = (
    102, 130, 131, 132, 133, 134, 135, 136, 137)


# The page speaks the browser's language: Chromium is started in English (page_driver.py), whose catalogue
# the page then takes.
BROWSER_LANGUAGE = "en"


def names_in(language):
    """The model's names in a catalogue's language, or in the sources' texts for "C"."""
    return EXPECT["names"] if language == "C" else EXPECT["languages"][language]


def name_of(template, control_id, language=BROWSER_LANGUAGE):
    """A control's accessible name, from the shared model in the page's language: the tests reach
    controls by it alone."""
    names = names_in(language)
    for control in names[str(template)]:
        if control["id"] == control_id:
            return control["name"]
    raise KeyError((template, control_id))


def expected(case):
    with open(os.path.join(EXPECTED, case + ".cfg"), "rb") as f:
        return list(f.read())


# The windows the main window opens: the main window's control that opens it and that control's role, the
# window's name in pictures and reports, and a control of its own to wait for (role, window, control id).
FEATURE_WINDOWS = [
    (1026, "button", "timer", ("checkbox", TIMER, 1131)),
    (1103, "radio", "password", ("textbox", PASSWORD, 1064)),
    (1105, "radio", "serial_no", ("textbox", SERIAL_NO, 1069)),
    (1107, "radio", "time_lapse", ("textbox", TIME_LAPSE, 1073)),
    (1109, "radio", "org_name", ("textbox", ORG_NAME, 1079)),
]
SETUP_4G_WINDOW = (1031, "button", "setup_4g", ("combobox", SETUP_4G, 1122))


def open_window(page, window, language=BROWSER_LANGUAGE):
    """Opens one of those windows by the keyboard and waits for it; returns its name."""
    opener, role, name, (first_role, template, control_id) = window
    page.press(name_of(MAIN, opener, language), role=role)
    page.must_find(first_role, name_of(template, control_id, language))
    return name


# The steps of the Linux program's saves (tests/win32/linux/write_linux_saves.cpp), by keyboard.
def auto_operator(page):
    page.press("4G Setup")
    page.must_find("combobox", name_of(SETUP_4G, 1122))
    page.pick(name_of(SETUP_4G, 1122), entry="Auto")
    page.pick(name_of(SETUP_4G, 1124), index=2)
    page.pick(name_of(SETUP_4G, 1126), index=1)
    page.press("OK")
    assert page.message() == "Gmail has no sender account, so the camera cannot send e-mail. Save anyway?"
    page.answer("Yes")


def manual_from_database(page):
    page.press("4G Setup")
    page.pick(name_of(SETUP_4G, 1122), entry="Manual")
    page.press(name_of(SETUP_4G, 1149))
    page.pick(name_of(FIND_APN, 1201), entry="Germany")
    page.pick(name_of(FIND_APN, 1203), index=0)
    page.press("OK")
    page.must_find("combobox", name_of(SETUP_4G, 1122))
    page.press("OK")
    page.answer("Yes")


def timer(page):
    page.press("Timer")
    box = page.must_find("checkbox", name_of(TIMER, 1131))
    if not box["properties"].get("checked") in ("true", True):
        page.press(name_of(TIMER, 1131), role="checkbox")
    page.wait(lambda: page.find("textbox", name_of(TIMER, 1058)) and not page.find(
        "textbox", name_of(TIMER, 1058))["properties"].get("disabled"), "the timer's boxes to turn on")
    page.type_into(name_of(TIMER, 1058), "7")
    page.type_into(name_of(TIMER, 1059), "30")
    page.type_into(name_of(TIMER, 1061), "18")
    page.type_into(name_of(TIMER, 1060), "0")
    page.press("OK")


def password(page):
    page.press(name_of(MAIN, 1103), role="radio")
    page.type_into(name_of(PASSWORD, 1064), "1234")
    page.press("OK")
    page.must_find("button", "Save Config File")


STEPS = {
    "defaults": lambda page: None,
    "auto_operator": auto_operator,
    "manual_from_database": manual_from_database,
    "timer": timer,
    "password": password,
}


def save_through_picker(page):
    page.press("Save Config File")
    assert page.message() == "Save Config File OK!", page.message()
    page.answer()
    return page.saved_bytes()


class SaveSteps(unittest.TestCase):
    """tarnwick.html opened from disk saves what the Linux program saves, through the save picker."""

    def test_each_case_saves_the_linux_programs_bytes(self):
        for case, steps in STEPS.items():
            with self.subTest(case=case):
                page = Page(PAGE_URL)
                try:
                    steps(page)
                    self.assertEqual(page.driver.execute_script("return window.__tarnwickSaved"), None)
                    saved = save_through_picker(page)
                    self.assertEqual(page.driver.execute_script("return window.__tarnwickSuggested"), "menu.cfg")
                    self.assertEqual(len(saved), 1660)
                    self.assertEqual(saved, expected(case), "first difference at byte %s" % next(
                        (i for i, (a, b) in enumerate(zip(saved, expected(case))) if a != b), None))
                finally:
                    page.close()


class SaveInEveryLanguage(unittest.TestCase):
    """The same steps save the same bytes whatever the page's language."""

    def test_a_timer_saved_in_another_language_has_the_same_bytes(self):
        for language in ("fr", "ja", "ru"):
            with self.subTest(language=language):
                n = lambda template, control_id: name_of(template, control_id, language)
                page = Page(PAGE_URL + "?lang=" + language, ready=("button", n(MAIN, 1117)))
                try:
                    page.press(n(MAIN, 1026))
                    page.must_find("checkbox", n(TIMER, 1131))
                    page.press(n(TIMER, 1131), role="checkbox")
                    page.wait(lambda: not page.find("textbox", n(TIMER, 1058))["properties"].get("disabled"),
                              "the timer's boxes to turn on")
                    for control, text in ((1058, "7"), (1059, "30"), (1061, "18"), (1060, "0")):
                        page.type_into(n(TIMER, control), text)
                    page.press(n(TIMER, 1), role="button")
                    page.press(n(MAIN, 1117))
                    page.message()
                    page.keys(Keys.ENTER)
                    self.assertEqual(page.saved_bytes(), expected("timer"))
                finally:
                    page.close()


class SaveAsDownload(unittest.TestCase):
    """Without a save picker the file is handed to the browser as menu.cfg, and the page says so in its
    own words, never "Save Config File OK!"."""

    def test_a_download_holds_the_linux_programs_bytes(self):
        for case in ("defaults", "timer"):
            with self.subTest(case=case), tempfile.TemporaryDirectory() as downloads:
                page = Page(PAGE_URL, pickers=False, downloads=downloads)
                try:
                    STEPS[case](page)
                    page.press("Save Config File")
                    text = page.message()
                    self.assertNotEqual(text, "Save Config File OK!")
                    self.assertIn("download", text)
                    target = os.path.join(downloads, "menu.cfg")
                    page.wait(lambda: os.path.exists(target) and os.path.getsize(target) == 1660,
                              "menu.cfg among the downloads")
                    with open(target, "rb") as f:
                        self.assertEqual(list(f.read()), expected(case))
                    page.answer()
                    self.assertEqual(page.focused()["name"], "Save Config File")
                finally:
                    page.close()


def with_carried_bytes():
    """The defaults with every byte the program does not interpret set to a pattern of its own."""
    data = expected("defaults")
    for offset, size in EXPECT["carried"]:
        for i in range(offset, offset + size):
            data[i] = (i * 7 + 3) & 0xFF
    return data


class Load(unittest.TestCase):
    def test_a_loaded_file_is_saved_again_with_its_carried_bytes(self):
        original = with_carried_bytes()
        page = Page(PAGE_URL)
        try:
            page.give_file(original)
            page.press("Load Config File")
            page.wait(lambda: page.focused() and page.focused()["name"] == "Load Config File",
                      "the main window after the load")
            self.assertEqual(save_through_picker(page), original)
        finally:
            page.close()

    def test_a_file_input_loads_where_the_browser_has_no_open_picker(self):
        original = with_carried_bytes()
        page = Page(PAGE_URL, pickers=False)
        try:
            with tempfile.NamedTemporaryFile(suffix=".cfg", delete=False) as f:
                f.write(bytes(original))
            page.cdp("Page.setInterceptFileChooserDialog", enabled=True)
            page.press("Load Config File")
            document = page.cdp("DOM.getDocument", depth=-1)["root"]["nodeId"]
            input_node = page.wait(lambda: page.cdp("DOM.querySelector", nodeId=document,
                                                    selector="input[type=file]")["nodeId"], "the file input")
            page.cdp("DOM.setFileInputFiles", nodeId=input_node, files=[f.name])
            # Saved as a download, since this browser has no save picker either.
            with tempfile.TemporaryDirectory() as downloads:
                page.cdp("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
                time.sleep(0.3)
                page.press("Save Config File")
                page.message()
                target = os.path.join(downloads, "menu.cfg")
                page.wait(lambda: os.path.exists(target) and os.path.getsize(target) == 1660, "the download")
                with open(target, "rb") as saved:
                    self.assertEqual(list(saved.read()), original)
            os.unlink(f.name)
        finally:
            page.close()

    def test_a_short_file_is_refused_as_on_the_other_platforms(self):
        page = Page(PAGE_URL)
        try:
            page.give_file([1, 2, 3])
            page.press("Load Config File")
            self.assertEqual(page.message(), "File Size Error!")
            page.answer()
            self.assertEqual(page.focused()["name"], "Load Config File")
        finally:
            page.close()


class Accessibility(unittest.TestCase):
    """Each control has the role and the name the shared model gives it, so a screen reader in the
    browser reads what Orca reads on Linux."""

    def check_window(self, page, template):
        # A browser folds the blanks inside a name into one, as it does in every accessible name.
        fold = lambda text: " ".join(text.split())
        nodes = page.nodes()
        for control in names_in(BROWSER_LANGUAGE)[str(template)]:
            if not control["name"]:
                continue
            found = [n for n in nodes if n["role"] == control["role"] and fold(n["name"]) == fold(control["name"])]
            self.assertTrue(found, "window %d: no %s named %r" % (template, control["role"], control["name"]))
            # Its description: the titled frame around it, else its meaning (the tool tip).
            described = fold(control["group"] or control["meaning"])
            self.assertTrue(any(fold(n["description"]) == described for n in found),
                            "window %d: %r is described as %r, not %r" % (
                                template, control["name"], [n["description"] for n in found], described))

    def test_every_window_names_its_controls_as_the_model_does(self):
        page = Page(PAGE_URL)
        try:
            self.check_window(page, MAIN)
            page.press("4G Setup")
            page.must_find("combobox", name_of(SETUP_4G, 1122))
            self.check_window(page, SETUP_4G)
            page.keys(Keys.ESCAPE)
            page.press("Timer")
            page.must_find("checkbox", name_of(TIMER, 1131))
            self.check_window(page, TIMER)
            page.keys(Keys.ESCAPE)
            page.must_find("button", "Save Config File")
        finally:
            page.close()

    def test_f1_opens_the_help_of_the_window_that_has_the_keyboard(self):
        page = Page(PAGE_URL)
        try:
            for opener, role, first, title in [
                (None, None, ("button", "Load Config File"), "Fernhollow-Pellador V2.10"),
                ("Timer", "button", ("checkbox", name_of(TIMER, 1131)), "Timer"),
            ]:
                if opener:
                    page.press(opener, role=role)
                page.focus(*first)
                page.keys(Keys.F1)
                box = page.wait(lambda: next((n for n in page.nodes() if n["role"] == "alertdialog"), None),
                                "the help")
                self.assertTrue(box["name"].startswith("Help: "), box["name"])
                self.assertIn(title, box["name"])
                self.assertGreater(len(box["description"]), 40)
                page.answer()
                self.assertEqual(page.focused()["name"], first[1])
                if opener:
                    page.keys(Keys.ESCAPE)
                    page.must_find("button", "Save Config File")
        finally:
            page.close()

    def test_the_focus_is_back_on_its_control_after_a_message(self):
        page = Page(PAGE_URL)
        try:
            page.press(name_of(MAIN, 1103), role="radio")
            page.focus("textbox", name_of(PASSWORD, 1064))
            page.keys(Keys.ENTER)
            self.assertEqual(page.message(), "Null password!")
            page.answer()
            self.assertEqual(page.focused()["name"], name_of(PASSWORD, 1064))
            # Typing and Enter work at once.
            page.keys("4321")
            page.keys(Keys.ENTER)
            page.must_find("button", "Save Config File")
        finally:
            page.close()


class Menu(unittest.TestCase):
    """The browser has no system menu: its items are on the window's context menu, which the keyboard
    opens (Shift+F10), with the page's own item for the sender accounts file after them."""

    def test_about_is_on_the_context_menu(self):
        page = Page(PAGE_URL)
        try:
            page.focus("button", "Load Config File")
            page.context_menu()
            page.press("About(A)...", role="menuitem")
            page.must_find("button", "OK")
            page.keys(Keys.ESCAPE)
            page.must_find("button", "Save Config File")
            self.assertEqual(page.focused()["name"], "Load Config File")
        finally:
            page.close()

    def test_an_accounts_file_picked_fills_the_sender_in_the_4g_setup(self):
        page = Page(PAGE_URL)
        try:
            page.give_file(b"[Gmail]\naccount = camera.of.ann@gmail.com\npassword = abcdabcdabcdabcd\n",
                           "mail-providers.conf")
            page.focus("button", "Load Config File")
            page.context_menu()
            page.press("Open Sender Accounts File...", role="menuitem")
            self.assertIn("4G Setup", page.message())
            page.answer()
            page.press("4G Setup")
            page.must_find("combobox", name_of(SETUP_4G, 1122))
            self.assertEqual(page.must_find("textbox", name_of(SETUP_4G, 1143))["value"], "camera.of.ann@gmail.com")
        finally:
            page.close()


class SmallScreen(unittest.TestCase):
    """On a phone in landscape the windows are scaled down whole to the page and stay usable."""

    def test_the_4g_setup_fits_a_phone_in_landscape(self):
        page = Page(PAGE_URL, size=(740, 360))
        try:
            page.press("4G Setup")
            page.must_find("combobox", name_of(SETUP_4G, 1122))
            box = page.driver.execute_script(
                "const w = document.querySelectorAll('dialog.window'); const r = w[w.length - 1]"
                ".getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight];")
            left, top, right, bottom, width, height = box
            self.assertGreaterEqual(left, 0)
            self.assertGreaterEqual(top, 0)
            self.assertLessEqual(right, width)
            self.assertLessEqual(bottom, height)
            auto_steps = [(name_of(SETUP_4G, 1122), "Auto")]
            for name, entry in auto_steps:
                page.pick(name, entry=entry)
            page.press("OK")
            page.answer("Yes")
            page.must_find("button", "Save Config File")
            page.picture(os.path.join(PICTURES, "phone_landscape.png"))
        finally:
            page.close()


class Pictures(unittest.TestCase):
    """A picture of every window, opened by keyboard, into the pictures folder."""

    def test_every_window_is_pictured(self):
        page = Page(PAGE_URL)
        shots = []

        def shot(name):
            path = os.path.join(PICTURES, name + ".png")
            page.picture(path)
            shots.append(path)

        try:
            shot("main")
            for window in FEATURE_WINDOWS:
                name = open_window(page, window)
                shot(name)
                page.keys(Keys.ESCAPE)
                page.must_find("button", "Save Config File")
            page.press("4G Setup")
            page.pick(name_of(SETUP_4G, 1122), entry="Manual")
            shot("setup_4g")
            page.press(name_of(SETUP_4G, 1149))
            page.must_find("combobox", name_of(FIND_APN, 1201))
            shot("find_apn")
            page.keys(Keys.ESCAPE)
            page.press(name_of(SETUP_4G, 1150))
            page.must_find("textbox", name_of(SENDER, 1211))
            shot("sender_account")
            page.keys(Keys.ESCAPE)
            page.keys(Keys.ESCAPE)
            page.must_find("button", "Save Config File")
            page.press("Save Config File")
            page.message()
            shot("message")
            page.answer()
            page.focus("button", "Load Config File")
            page.context_menu()
            page.must_find("menuitem", "About(A)...")
            shot("context_menu")
            page.press("About(A)...", role="menuitem")
            page.must_find("button", "OK")
            shot("about")
            page.keys(Keys.ESCAPE)
            page.must_find("button", "Save Config File")
            for path in shots:
                self.assertGreater(os.path.getsize(path), 2000, path)
        finally:
            page.close()


# Every text of the window on top that its control cuts, with the pixels missing: the browser's own
# measure of the laid-out text against the control's box (a list: its entry against the box less the
# arrow's room).
CUT_TEXTS = """
const windows = document.querySelectorAll('dialog.window');
const top = windows[windows.length - 1];
const cut = [];
const canvas = document.createElement('canvas').getContext('2d');
for (const c of top.querySelectorAll('.ctl')) {
    let need = 0, room = 0, text = c.textContent;
    if (c.tagName === 'SELECT') {
        if (c.selectedIndex < 0) continue;
        text = c.options[c.selectedIndex].textContent;
        canvas.font = getComputedStyle(c).font;
        need = Math.ceil(canvas.measureText(text).width);
        room = c.clientWidth - 22;
    } else if (c.tagName === 'INPUT' || c.tagName === 'CANVAS') {
        continue;
    } else {
        need = c.scrollWidth; room = c.clientWidth;
        if (c.scrollHeight > c.clientHeight + 1) { need = c.scrollHeight; room = c.clientHeight; }
    }
    if (need > room + 1) cut.push([text, need - room]);
}
return cut;
"""


class TextsFit(unittest.TestCase):
    """No text of any window is cut by its control, in the sources' texts and in every catalogue's
    language, measured with the browser's own text layout."""

    def windows_cuts(self, language):
        n = lambda template, control_id: name_of(template, control_id, language)
        url = PAGE_URL + "?lang=" + language
        page = Page(url, ready=("button", n(MAIN, 1117)))
        try:
            found = {"main": page.driver.execute_script(CUT_TEXTS)}
            for window in FEATURE_WINDOWS + [SETUP_4G_WINDOW]:
                name = open_window(page, window, language)
                found[name] = page.driver.execute_script(CUT_TEXTS)
                if name == "setup_4g":
                    # Manual: the texts and Find APN are enabled then.
                    manual = page.driver.execute_script(
                        "const w = document.querySelectorAll('dialog.window'); const s = w[w.length - 1]"
                        ".querySelector('select'); return s.options[1].textContent;")
                    page.pick(n(SETUP_4G, 1122), index=1)
                    self.assertEqual(page.driver.execute_script(
                        "const w = document.querySelectorAll('dialog.window'); const s = w[w.length - 1]"
                        ".querySelector('select'); return s.options[s.selectedIndex].textContent;"), manual)
                    found["setup_4g_manual"] = page.driver.execute_script(CUT_TEXTS)
                    page.press(n(SETUP_4G, 1149))
                    page.must_find("combobox", n(FIND_APN, 1201))
                    found["find_apn"] = page.driver.execute_script(CUT_TEXTS)
                    page.keys(Keys.ESCAPE)
                    page.press(n(SETUP_4G, 1150))
                    page.must_find("textbox", n(SENDER, 1211))
                    found["sender_account"] = page.driver.execute_script(CUT_TEXTS)
                    page.keys(Keys.ESCAPE)
                page.keys(Keys.ESCAPE)
                page.must_find("button", n(MAIN, 1117))
            return {window: cuts for window, cuts in found.items() if cuts}
        finally:
            page.close()

    def test_no_window_cuts_a_text_in_any_language(self):
        for language in ["C"] + sorted(EXPECT["languages"]):
            with self.subTest(language=language):
                self.assertEqual(self.windows_cuts(language), {})


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Network(unittest.TestCase):
    """After it has loaded, the page asks for nothing: no fonts, scripts or updates from anywhere."""

    def test_the_file_asks_for_nothing_beyond_itself(self):
        page = Page(PAGE_URL)
        try:
            page.requests()  # what loading the page asked for
            auto_operator(page)
            save_through_picker(page)
            after = [u for u in page.requests() if not u.startswith(("data:", "blob:"))]
            self.assertEqual(after, [])
        finally:
            page.close()

    def test_the_app_served_on_loopback_asks_only_for_its_own_files(self):
        handler = functools.partial(QuietHandler, directory=os.path.join(WEB, "app"))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        origin = "http://127.0.0.1:%d/" % server.server_address[1]
        try:
            page = Page(origin + "index.html")
            try:
                loaded = page.requests()
                self.assertTrue(all(u.startswith((origin, "data:", "blob:")) for u in loaded), loaded)
                self.assertIn(origin + "tarnwick.wasm", loaded)
                self.assertEqual(save_through_picker(page), expected("defaults"))
                after = [u for u in page.requests() if not u.startswith((origin, "data:", "blob:"))]
                self.assertEqual(after, [])
            finally:
                page.close()
        finally:
            server.shutdown()

    def test_the_app_starts_again_without_its_server_once_installed(self):
        handler = functools.partial(QuietHandler, directory=os.path.join(WEB, "app"))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        page = Page("http://127.0.0.1:%d/index.html" % server.server_address[1])
        try:
            # The service worker has kept every file once it is ready; then the server goes away.
            page.driver.set_script_timeout(30)
            page.driver.execute_async_script(
                "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
            server.shutdown()
            server.server_close()
            page.driver.refresh()
            page.must_find("button", "Save Config File")
            self.assertEqual(save_through_picker(page), expected("defaults"))
        finally:
            page.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
