#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader meets it: the real program on an X server
with a window manager, a private accessibility bus, real keys, and a listener
on the AT-SPI events, as Orca would hear them.

    dbus-run-session -- /usr/bin/python3 tests/app/screen_reader_test.py build/dev/app/quorvel

Needs Xvfb, openbox, xdotool, at-spi2-core and python3-pyatspi (Debian). Run
outside a D-Bus session of its own, it starts one through dbus-run-session.
With --show it prints every event it heard instead of judging them.
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

if "DBUS_SESSION_BUS_ADDRESS" not in os.environ or os.environ.get("QUORVEL_A11Y_OWN_BUS") != "1":
    # A bus of our own: a desktop's bus would mix its own applications' events in.
    os.environ["QUORVEL_A11Y_OWN_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from xserver import XvfbError, start_xvfb  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
SHOW = "--show" in sys.argv
failures = []
children = []
LISTENER = [None]


def fail(what):
    failures.append(what)
    print("FAIL:", what, flush=True)


def start(args, **kw):
    kw.setdefault("stderr", subprocess.DEVNULL)
    p = subprocess.Popen(args, stdout=subprocess.DEVNULL, **kw)
    children.append(p)
    return p


def pump(seconds):
    """Lets events arrive for a while."""
    end = time.monotonic() + seconds
    ctx = GLib.MainContext.default()
    while time.monotonic() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.01)


def setup():
    for tool in ("Xvfb", "openbox", "xdotool", "wmctrl"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (scripts/install-deps.sh installs it)")
    try:
        xvfb, display = start_xvfb("-screen", "0", "1280x800x24", "-nolisten", "tcp")
    except XvfbError as e:
        sys.exit(f"no X server for the test: {e}")
    children.append(xvfb)
    os.environ["DISPLAY"] = display
    wm_log = tempfile.TemporaryFile()
    wm = start(["openbox"], stderr=wm_log)
    # A window mapped before the window manager runs is never given the focus;
    # on a loaded machine openbox may take some seconds to come up.
    for _ in range(600):
        if subprocess.run(["wmctrl", "-m"], capture_output=True).returncode == 0:
            break
        if wm.poll() is not None:
            wm_log.seek(0)
            sys.exit(f"openbox exited ({wm.returncode}) on {display}: "
                     + wm_log.read().decode("utf-8", "replace").strip())
        time.sleep(0.05)
    else:
        sys.exit(f"openbox never came up on the test's display {display}")
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1.0)


def xdo(*args):
    subprocess.run(["xdotool"] + list(args), check=True, stdout=subprocess.DEVNULL)


def settle(listener, quiet=0.8, limit=8.0):
    """Lets events arrive until none has come for `quiet` seconds: the
    window finishes an action within a few milliseconds, a loaded machine
    may take longer to deliver it."""
    end = time.monotonic() + limit
    seen = -1
    while time.monotonic() < end:
        count = len(listener.events) if listener else 0
        if count == seen:
            return
        seen = count
        pump(quiet)


def keys(*names):
    listener = LISTENER[0]
    for name in names:
        before = len(listener.events) if listener else 0
        xdo("key", "--clearmodifiers", name)
        # Nearly every key is heard; a busy machine may take a while to say so.
        end = time.monotonic() + 5.0
        while listener and len(listener.events) == before and time.monotonic() < end:
            pump(0.02)
        settle(listener)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.name == os.path.basename(PROGRAM):
                for frame in app:
                    if frame is not None and frame.name.startswith("Quorvel"):
                        return app, frame
        pump(0.1)
    sys.exit("the window never appeared on the accessibility bus")


def walk(node, depth=0):
    yield node, depth
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(min(count, 400)):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


def states(obj):
    try:
        return obj.getState()
    except Exception:
        return None


def role(obj):
    try:
        return obj.getRoleName()
    except Exception:
        return "?"


def label(obj):
    """The name a screen reader gives a control: its labels, else its name."""
    try:
        for rel in obj.getRelationSet():
            if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                return " ".join(rel.getTarget(i).name for i in range(rel.getNTargets()))
    except Exception:
        pass
    return obj.name


def describe(obj):
    try:
        return f"{role(obj)} {label(obj)!r}"
    except Exception:
        return "(gone)"


class Listener:
    KINDS = [
        "object:state-changed:focused",
        "object:property-change:accessible-description",
        "object:property-change:accessible-name",
        "object:text-changed",
        "object:active-descendant-changed",
        "object:announcement",
    ]

    def __init__(self):
        self.events = []
        self.locus = None  # the last control that reported focus, as a screen reader follows it
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self.heard, kind)

    def heard(self, event):
        src = event.source
        entry = {"type": event.type, "detail1": event.detail1, "source": src}
        try:
            entry["role"] = role(src)
            entry["name"] = label(src)
            entry["description"] = src.description
        except Exception:
            entry["role"], entry["name"], entry["description"] = "?", "(gone)", ""
        if str(event.type).startswith("object:text-changed"):
            entry["text"] = str(event.any_data or "")
        if entry["type"] == "object:state-changed:focused" and event.detail1 == 1:
            self.locus = entry
        if SHOW:
            extra = entry.get("text", "")[:60] if "text" in entry else entry["description"][:80]
            print(f"  {event.type} d1={event.detail1} {entry['role']} {entry['name']!r} {extra!r}")
        self.events.append(entry)

    def take(self):
        got, self.events = self.events, []
        return got


def focus_events(events):
    return [e for e in events if e["type"] == "object:state-changed:focused" and e["detail1"] == 1]


def check_focus_stays(step, listener, events, expected_role, expected_name):
    """After a key on a control, focus is reported by that control alone, and
    a screen reader that follows the focus events is left on it."""
    for e in focus_events(events):
        if e["role"] != expected_role or e["name"] != expected_name:
            fail(f"{step}: focus reported by {e['role']} {e['name']!r}, "
                 f"while the keyboard is on {expected_role} {expected_name!r}")
    locus = listener.locus
    if locus is None or locus["role"] != expected_role or locus["name"] != expected_name:
        got = f"{locus['role']} {locus['name']!r}" if locus else "nothing"
        fail(f"{step}: a screen reader is left on {got}, not on {expected_role} {expected_name!r}")


def answer_text(frame):
    for node, _ in walk(frame):
        if role(node) == "text" and node.name == "Answer":
            return node.queryText().getText(0, -1)
    return None


def check_answer_spoken(step, frame, listener, events):
    """The new answer reaches the control a screen reader is on."""
    answer = answer_text(frame)
    locus = listener.locus
    heard = [e for e in events
             if e["type"] in ("object:property-change:accessible-description",
                              "object:state-changed:focused", "object:announcement")
             and answer and answer in (e["description"] or "")
             and locus is not None and e["source"] == locus["source"]]
    if not heard:
        fail(f"{step}: the answer {answer!r} never reached "
             f"{locus['role'] + ' ' + repr(locus['name']) if locus else 'the focus'}")


def tab_to(listener, want_role, want_name, key="Tab"):
    for _ in range(16):
        locus = listener.locus
        if locus and locus["role"] == want_role and locus["name"] == want_name:
            listener.take()
            return True
        keys(key)
    fail(f"{key} never reached {want_role} {want_name!r}")
    return False


def main():
    setup()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               LC_ALL="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    listener = Listener()
    LISTENER[0] = listener
    start([PROGRAM], env=env)
    app, frame = find_app()
    # The window manager gives a new window the focus; should it still be
    # starting, the window is activated by hand.
    for attempt in range(50):
        active = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                                capture_output=True, text=True)
        if active.stdout.startswith("Quorvel"):
            break
        if attempt % 10 == 9:
            for window in subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                          "^Quorvel"], capture_output=True,
                                         text=True).stdout.split():
                subprocess.run(["xdotool", "windowactivate", window], capture_output=True)
                subprocess.run(["xdotool", "windowfocus", window], capture_output=True)
        pump(0.2)
    else:
        found = subprocess.run(["xdotool", "search", "--name", "^Quorvel"], capture_output=True,
                               text=True).stdout.split()
        sys.exit(f"the window never had the keyboard focus: active {active.stdout!r} "
                 f"{active.stderr!r}, windows named Quorvel: {found}")
    settle(listener, quiet=0.5)

    # Every control is named, or labelled by a label a screen reader reads.
    for node, _ in walk(frame):
        st = states(node)
        if st is None or not st.contains(pyatspi.STATE_FOCUSABLE):
            continue
        if not st.contains(pyatspi.STATE_SHOWING):
            continue
        r = role(node)
        if r in ("list item", "menu item", "table cell"):
            continue
        if r == "combo box":
            # Qt names a drop-down by its current line: only a label tells what it chooses.
            has_label = any(rel.getRelationType() == pyatspi.RELATION_LABELLED_BY
                            for rel in node.getRelationSet())
            if not has_label:
                fail(f"drop-down showing {node.name!r} has no label")
        elif not label(node).strip():
            fail(f"{r} has no name")
        if SHOW:
            print(f"control: {describe(node)}")
    pump(0.5)
    listener.take()

    # The category drop-down has the focus when the window opens.
    locus = listener.locus
    if locus is None or locus["role"] != "combo box" or locus["name"] != "Category":
        fail(f"the window opens with the focus reported on {describe(locus['source']) if locus else 'nothing'}")
    keys("Down")
    ev = listener.take()
    check_focus_stays("Down on the category", listener, ev, "combo box", "Category")
    check_answer_spoken("Down on the category", frame, listener, ev)

    tab_to(listener, "check box", "Show subcategories")
    keys("space")
    ev = listener.take()
    check_focus_stays("Show subcategories toggled", listener, ev, "check box", "Show subcategories")
    check_answer_spoken("Show subcategories toggled", frame, listener, ev)
    # A system line says which category it belongs to.
    tab_to(listener, "combo box", "Category", key="shift+Tab")
    keys("Down")
    ev = listener.take()
    check_focus_stays("Down onto a system line", listener, ev, "combo box", "Category")
    if not any(", system in " in (e["description"] or "") for e in ev
               if e["type"] == "object:property-change:accessible-description"):
        fail("Down onto a system line: nothing said which category the system is in")
    keys("Up")
    tab_to(listener, "check box", "Show subcategories")
    keys("space")
    listener.take()

    # On to the number field, and type.
    tab_to(listener, "text", "Number to convert")
    keys("End", "5")
    ev = listener.take()
    check_focus_stays("typing a digit", listener, ev, "text", "Number to convert")
    check_answer_spoken("typing a digit", frame, listener, ev)
    memo = [e for e in ev if e["type"].startswith("object:text-changed")
            and e["name"] == "The number in all units"]
    if len(memo) > 2:
        fail(f"typing a digit changed the listing's text {len(memo)} times")

    # Swapping the units keeps the focus in the field.
    keys("ctrl+shift+s")
    ev = listener.take()
    check_focus_stays("swapping units", listener, ev, "text", "Number to convert")
    check_answer_spoken("swapping units", frame, listener, ev)

    # The finder: focus stays in its field while typing.
    keys("ctrl+f")
    ev = listener.take()
    field = listener.locus
    if field is None or field["role"] != "text" or field["name"] == "Number to convert":
        fail("the finder's field never reported focus")
    else:
        popup = field["source"]
        while popup is not None and role(popup) not in ("frame", "window", "dialog"):
            popup = popup.parent
        if popup is None or not popup.name or popup.name == frame.name:
            fail("the finder's popup has no name")
    for ch in "mile":
        keys(ch)
    ev = listener.take()
    if field is not None:
        check_focus_stays("typing in the finder", listener, ev, "text", field["name"])
    keys("Down")
    ev = listener.take()
    if field is not None:
        check_focus_stays("Down in the finder", listener, ev, "text", field["name"])
    keys("Return")
    ev = listener.take()
    check_focus_stays("applying a finder match", listener, ev, "text", "Number to convert")
    check_answer_spoken("applying a finder match", frame, listener, ev)

    # A unit list: the answer rides on the line the user moves to.
    tab_to(listener, "list", "Convert to")
    keys("Down")
    ev = listener.take()
    locus = listener.locus
    if locus is None or locus["role"] != "list item":
        fail("Down in a unit list: a screen reader is not on a line of the list")
    check_answer_spoken("Down in a unit list", frame, listener, ev)

    # The logo is a link the keyboard reaches, after the design's controls.
    keys("Tab")
    locus = listener.locus
    if locus is None or locus["name"] != "Quorvel web site":
        fail(f"Tab after the lists is not on the logo but on {locus['name'] if locus else None!r}")

    # The answer line: its explanation, and its menu's entries named without their keys.
    tab_to(listener, "text", "Answer")
    explanation = listener.locus["description"] if listener.locus else ""
    if explanation.count(" = ") < 2:
        fail(f"the answer line's description is not the explanation both ways: {explanation!r}")
    keys("Menu", "Down", "Down", "Down")
    ev = listener.take()
    entries = [e for e in focus_events(ev) if e["role"] == "menu item"]
    if not entries:
        fail("the answer line's menu never reported an entry")
    for e in entries:
        if "\t" in e["name"]:
            fail(f"a menu entry is named with its keys: {e['name']!r}")
    keys("Escape")
    listener.take()

    # The About box has its links to focus.
    tab_to(listener, "push button", "About Quorvel")
    keys("Return")
    ev = listener.take()
    keys("Tab")
    ev += listener.take()
    links = [e["name"] for e in focus_events(ev)]
    if "Product web site" not in links and "Support mail" not in links:
        fail(f"Tab in the About box reached no link: {links}")
    keys("Escape")

    xdo("key", "alt+F4")
    pump(0.5)


try:
    main()
finally:
    for p in reversed(children):
        p.terminate()
    for p in children:
        try:
            p.wait(timeout=3)
        except subprocess.TimeoutExpired:
            p.kill()

if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("screen reader checks passed")
