#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Reads the main window of the real program through the accessibility bus, as a screen reader does.

For a table of controls it checks the role, the name, the text the control is labelled by and, for the
lists and number boxes, the text shown; that an entry picked with Down is told as the list's new text;
then that a Toggle and a Press action return while the dialog they start opens, and that the dialog
opens; in the 4G setup opened so, the same for a table of its controls, told apart by their frames; and
that the mail-provider accounts file, given with a refused value, is read only when the 4G setup first
opens, its refusal written to the program's standard error then. Run by on_accessibility_bus.sh:
    read_main_window.py <program>
Nothing here is timed: the deadline only stops a wait that would otherwise never end.
"""

import os
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 60  # seconds

# role, name, the label's text (None: no label), the text shown (None: not checked)
CONTROLS = [
    ("combo box", "Mode", "Mode", "Picture"),
    ("combo box", "Language", "Language", "English"),
    ("combo box", "Image Size", "Image Size", "5M  2592x1944"),
    ("combo box", "Video Size", "Video Size", "FHD 1920x1080"),
    ("combo box", "Shot Number", "Shot Number", "1 Photo"),
    ("combo box", "PIR Sensitivity", "PIR Sensitivity", "Medium"),
    ("combo box", "Date Stamp", "Date Stamp", "Date"),
    ("combo box", "Record Audio", "Record Audio", "On"),
    ("combo box", "Interval unit", None, "sec"),
    ("text", "Video Length", "Video Length", "60"),
    ("text", "Interval", "Interval", "10"),
    ("radio button", "Password: On", "Password", None),
    ("radio button", "Password: Off", None, None),
    ("radio button", "Serial No.: On", "Serial No.", None),
    ("radio button", "Serial No.: Off", None, None),
    ("radio button", "Time-lapse: On", "Time-lapse", None),
    ("radio button", "Time-lapse: Off", None, None),
    ("radio button", "Org. Name: On", "Org. Name", None),
    ("radio button", "Org. Name: Off", None, None),
    ("push button", "Load Config File", None, None),
    ("push button", "Default Config", None, None),
    ("push button", "Timer", None, None),
    ("push button", "4G Setup", None, None),
    ("push button", "Save Config File", None, None),
    ("push button", "Exit", None, None),
]
# The 4G setup, opened with Press: role, name, the titled frame around it (its description), label.
# Names repeat between frames ("APN", "Port"); the frame tells them apart.
SETUP_4G = [
    ("combo box", "Mode", "Setup", "Mode"),
    ("combo box", "Country", "Setup", "Country"),
    ("combo box", "Operator", "Setup", "Operator"),
    ("combo box", "Send Via", "Setup", "Send Via"),
    ("combo box", "4G Status", "Setup", "4G Status"),
    ("combo box", "Type", "Server for SMTP", "Type"),
    ("combo box", "Encrypt", "Server for SMTP", "Encrypt"),
    ("text", "APN", "MMS APN", "APN"),
    ("text", "APN", "4G Network Settings", "APN"),
    ("text", "Port", "Server for MMS", "Port"),
    ("text", "Port", "Server for SMTP", "Port"),
    ("text", "Url", "Server for MMS", "Url"),
    ("text", "Phone 1", "Phone Number", "Phone 1"),
]
# Roles whose every control must have a row above.
NAMED_ROLES = {"combo box", "text", "radio button", "check box", "push button"}

failures = []


class ProgramEnded(Exception):
    pass


def fail(message):
    failures.append(message)
    print("FAILED: " + message, file=sys.stderr)


def wait_for(what, find):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        try:
            found = find()
        except ProgramEnded:
            raise
        except Exception:  # a window going away under the walk: look again
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise RuntimeError("%s: not seen within %d s" % (what, DEADLINE))


def children(obj):
    return [c for c in obj if c is not None]


def descendants(obj):
    """The window's controls; a list's entries are not controls of their own."""
    out = []
    for c in children(obj):
        out.append(c)
        if c.getRoleName() != "combo box":
            out.extend(descendants(c))
    return out


def application(process):
    if process.poll() is not None:
        raise ProgramEnded("the program ended with status %d before it was on the bus" % process.returncode)
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app.get_process_id() == process.pid:
                return app
        except Exception:
            continue
    return None


def dialog(app, predicate):
    for window in children(app):
        if window.getRoleName() == "dialog" and window.getState().contains(pyatspi.STATE_SHOWING):
            if predicate(window):
                return window
    return None


def named(window, role, name):
    return [c for c in descendants(window) if c.getRoleName() == role and c.name == name]


def labels_of(obj):
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names.extend(relation.getTarget(i).name.strip() for i in range(relation.getNTargets()))
    return names


def shown_text(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def check_controls(window):
    for role, name, label, shown in CONTROLS:
        found = named(window, role, name)
        if len(found) != 1:
            fail("%s %r: %d found" % (role, name, len(found)))
            continue
        obj = found[0]
        if labels_of(obj) != ([label] if label else []):
            fail("%s %r: labelled by %r, not %r" % (role, name, labels_of(obj), label))
        if shown is not None:
            try:
                text = shown_text(obj)
            except NotImplementedError:
                text = "<no text interface>"
            if text != shown:
                fail("%s %r: shows %r, not %r" % (role, name, text, shown))
    listed = {(role, name) for role, name, _, _ in CONTROLS}
    for obj in descendants(window):
        if obj.getRoleName() in NAMED_ROLES and (obj.getRoleName(), obj.name) not in listed:
            fail("%s %r is not in the table" % (obj.getRoleName(), obj.name))


def pump_until(what, done):
    """Lets the events of the bus in until done() holds."""
    end = time.monotonic() + DEADLINE
    context = GLib.MainContext.default()
    while not done():
        if time.monotonic() > end:
            raise RuntimeError("%s: not seen within %d s" % (what, DEADLINE))
        if not context.iteration(False):
            time.sleep(0.05)


def check_arrow_on_list(window):
    """An entry picked with the arrow keys is told as the list's new, selected text."""
    language = named(window, "combo box", "Language")[0]
    inserted = []

    def on_insert(event):
        if event.source == language:
            inserted.append(event.any_data)

    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    try:
        language.queryComponent().grabFocus()
        pump_until("the focus on the Language list",
                   lambda: language.getState().contains(pyatspi.STATE_FOCUSED))
        text = language.queryText()
        if text.getNSelections() != 1 or tuple(text.getSelection(0)) != (0, len("English")):
            fail("the focused list's entry is not its selected text")
        pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)  # Down
        pump_until("the new entry told", lambda: inserted)
        if inserted != ["French"] or shown_text(language) != "French":
            fail("Down on the Language list told %r and shows %r" % (inserted, shown_text(language)))
    finally:
        pyatspi.Registry.deregisterEventListener(on_insert, "object:text-changed:insert")


def check_setup_4g(window):
    for role, name, group, label in SETUP_4G:
        found = [c for c in named(window, role, name) if c.description == group]
        if len(found) != 1:
            fail("4G setup: %s %r in %r: %d found" % (role, name, group, len(found)))
        elif labels_of(found[0]) != [label]:
            fail("4G setup: %s %r in %r: labelled by %r" % (role, name, group, labels_of(found[0])))


def act(obj, action):
    """Runs the action from another thread, so that a call that never returns is seen as one."""
    interface = obj.queryAction()
    names = [interface.getName(i).lower() for i in range(interface.nActions)]
    if action not in names:
        fail("%r offers %r, not %r" % (obj.name, names, action))
        return False
    outcome = {}

    def call():
        try:
            outcome["result"] = interface.doAction(names.index(action))
        except Exception as error:  # a timed-out call: the program did not answer
            outcome["error"] = error

    worker = threading.Thread(target=call, daemon=True)
    worker.start()
    worker.join(DEADLINE)
    if worker.is_alive() or "error" in outcome or not outcome.get("result"):
        fail("%s on %r did not return at once: %s" % (action, obj.name, outcome.get("error", "held")))
        return False
    return True


def opens_and_cancels(app, window, role, name, action, title, check=None):
    """The action returns, then its dialog opens; Cancel (pressed the same way) closes it."""
    control = named(window, role, name)[0]
    if not act(control, action):
        return
    child = wait_for("dialog %r after %s on %r" % (title, action, name),
                     lambda: dialog(app, lambda d: d.name == title))
    if check:
        check(child)
    cancel = wait_for("Cancel of %r" % title, lambda: named(child, "push button", "Cancel"))[0]
    if act(cancel, "press"):
        wait_for("%r closed" % title, lambda: dialog(app, lambda d: d.name == title) is None)


# The user's accounts file: Gmail's password holds a space, which the camera's 4G setup would remove.
ACCOUNTS = "[Gmail]\naccount = camera@gmail.com\npassword = two words\n"
REFUSAL = "Gmail: the password holds a space"


def output_of(log):
    log.flush()
    with open(log.name) as text:
        return text.read()


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as config, tempfile.NamedTemporaryFile(mode="w+") as log:
        os.makedirs(os.path.join(config, "tarnwick"))
        with open(os.path.join(config, "tarnwick", "mail-providers.conf"), "w") as accounts:
            accounts.write(ACCOUNTS)
        process = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT,
                                   env=dict(os.environ, XDG_CONFIG_HOME=config))
        try:
            app = wait_for("the program on the accessibility bus", lambda: application(process))
            window = wait_for("the main window",
                              lambda: dialog(app, lambda d: named(d, "push button", "Load Config File")))
            check_controls(window)
            check_arrow_on_list(window)
            opens_and_cancels(app, window, "radio button", "Org. Name: On", "toggle",
                              "Organization Name Setting")
            opens_and_cancels(app, window, "push button", "Timer", "press", "Timer Setting")
            if REFUSAL in output_of(log):
                fail("the accounts file was read before a window needed a provider")
            opens_and_cancels(app, window, "push button", "4G Setup", "press", "4G Setup", check_setup_4g)
            if REFUSAL not in output_of(log):
                fail("the 4G setup opened without the accounts file's refusal on standard error")
            if act(named(window, "push button", "Exit")[0], "press"):
                process.wait(DEADLINE)
        except Exception as error:
            fail(str(error))
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
            if failures:
                sys.stderr.write("--- the program's output ---\n" + output_of(log))
    if failures:
        return 1
    print("%d controls read, 4 actions returned" % (len(CONTROLS) + len(SETUP_4G)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
