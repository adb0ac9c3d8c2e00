# SPDX-License-Identifier: Apache-2.0
"""Drives the page in Debian's Chromium from outside, as a user with a keyboard and a screen reader does:
controls are found by their role and accessible name in the browser's accessibility tree (the DevTools
protocol), take the keyboard there, and get keys. Nothing is clicked by position and no page script of
the program is called.

The browser's own file pickers are native windows that a headless browser cannot show. Where a test
needs them, a stand-in is put in their place before the page's scripts run: a save picker whose file
keeps what was written to it, an open picker that hands over given bytes. With both taken away the page
is as in a browser without them (a download, a file input)."""

import json
import os
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

DEADLINE = 30  # seconds; only stops a wait that would never end

# A save picker whose chosen file keeps the bytes written to it, and an open picker that hands over the
# bytes a test put in window.__tarnwickOpen.
PICKER_STAND_INS = """
window.__tarnwickSaved = null;
window.__tarnwickSuggested = null;
window.showSaveFilePicker = async function (options) {
    window.__tarnwickSuggested = options && options.suggestedName;
    const chunks = [];
    return {
        name: options.suggestedName,
        createWritable: async function () {
            return {
                write: async function (data) { chunks.push(new Uint8Array(data)); },
                close: async function () {
                    window.__tarnwickSaved = chunks.reduce((all, c) => all.concat(Array.from(c)), []);
                },
            };
        },
    };
};
window.showOpenFilePicker = async function () {
    const bytes = Uint8Array.from(window.__tarnwickOpen || []);
    return [{getFile: async function () { return new File([bytes], window.__tarnwickOpenName || "menu.cfg"); }}];
};
"""
NO_PICKERS = "window.showSaveFilePicker = undefined; window.showOpenFilePicker = undefined;"


class Page:
    def __init__(self, url, pickers=True, downloads=None, size=(1280, 900), ready=("button", "Save Config File")):
        options = webdriver.ChromeOptions()
        for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--disable-default-apps", "--lang=en-US",
                         "--window-size=%d,%d" % size]:
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.cdp("Page.enable")
        self.cdp("Page.addScriptToEvaluateOnNewDocument",
                 source=PICKER_STAND_INS if pickers else NO_PICKERS)
        if downloads:
            self.cdp("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        self.driver.get(url)
        self.wait(lambda: self.find(*ready), "the main window")

    def close(self):
        self.driver.quit()

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def wait(self, condition, what):
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError("waited in vain for " + what)

    # --- the accessibility tree ---
    def nodes(self):
        tree = self.cdp("Accessibility.getFullAXTree")["nodes"]
        out = []
        for node in tree:
            if node.get("ignored"):
                continue
            role = node.get("role", {}).get("value", "")
            name = node.get("name", {}).get("value", "")
            out.append({"role": role, "name": name, "node": node.get("backendDOMNodeId"),
                        "properties": {p["name"]: p.get("value", {}).get("value")
                                       for p in node.get("properties", [])},
                        "description": node.get("description", {}).get("value", ""),
                        "value": node.get("value", {}).get("value")})
        return out

    def find(self, role, name):
        """The control of this role and name in the window on top (the windows under it are inert and
        out of the tree), or None."""
        for node in self.nodes():
            if node["role"] == role and node["name"] == name:
                return node
        return None

    def must_find(self, role, name):
        return self.wait(lambda: self.find(role, name), "%s %r" % (role, name))

    def focus(self, role, name):
        """Puts the keyboard on the control; a control of a window that is still closing over it is
        inert for a moment and is tried again."""
        end = time.monotonic() + DEADLINE
        while True:
            node = self.must_find(role, name)
            try:
                self.cdp("DOM.focus", backendNodeId=node["node"])
                return node
            except Exception:
                if time.monotonic() > end:
                    raise
                time.sleep(0.05)

    def focused(self):
        """The control that has the keyboard, as the accessibility tree names it, or None."""
        active = self.cdp("Runtime.evaluate", expression="document.activeElement")["result"]
        if "objectId" not in active:
            return None
        backend = self.cdp("DOM.describeNode", objectId=active["objectId"])["node"]["backendNodeId"]
        for node in self.cdp("Accessibility.getPartialAXTree", backendNodeId=backend,
                             fetchRelatives=False)["nodes"]:
            if node.get("backendDOMNodeId") == backend:
                return {"role": node.get("role", {}).get("value", ""),
                        "name": node.get("name", {}).get("value", ""), "node": backend}
        return None

    # --- the keyboard ---
    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def context_menu(self):
        """Shift+F10, the keyboard's context menu."""
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()

    def press(self, name, role="button"):
        """A button, radio button or check box pressed with Space, as the keyboard does."""
        self.focus(role, name)
        self.keys(Keys.SPACE)

    def type_into(self, name, text):
        self.focus("textbox", name)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
        self.keys(Keys.DELETE)
        if text:
            self.keys(text)

    def pick(self, name, entry=None, index=None):
        """A list's entry, by its first letters as typed into the closed list, or by its position with
        Home and Down."""
        self.focus("combobox", name)
        if entry is not None:
            self.keys(entry)
        else:
            self.keys(Keys.HOME)
            for _ in range(index):
                self.keys(Keys.DOWN)
        time.sleep(0.05)

    def message(self):
        """The message box on top: its text, once it shows."""
        node = self.wait(lambda: next((n for n in self.nodes() if n["role"] == "alertdialog"), None),
                         "a message box")
        return node["description"]

    def answer(self, button="OK"):
        """Answers the message box on top with the button of that name (Enter on the first, Tab to
        the next) and waits until it is gone."""
        self.message()
        if button != "OK" and button != "Yes":
            self.keys(Keys.TAB)
        focused = self.wait(self.focused, "the focus in the message box")
        assert focused["name"] == button, "the focus is on %r, not %r" % (focused["name"], button)
        self.keys(Keys.ENTER)
        self.wait(lambda: not any(n["role"] == "alertdialog" for n in self.nodes()), "the box to close")

    # --- what the page did ---
    def saved_bytes(self):
        return self.wait(lambda: self.driver.execute_script("return window.__tarnwickSaved"),
                         "the save picker's file to be written")

    def give_file(self, data, name="menu.cfg"):
        self.driver.execute_script("window.__tarnwickOpen = arguments[0]; window.__tarnwickOpenName = arguments[1];",
                                   list(data), name)

    def requests(self):
        """Every URL the page asked for since it was opened."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def picture(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.driver.save_screenshot(path)
