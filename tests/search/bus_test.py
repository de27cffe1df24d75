#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's search as GNOME Shell and KRunner drive it, on a private
session bus that starts quorvel-search from the installed service file.

Usage: bus_test.py BUILD_DIR

The build is installed into a scratch prefix, whose share/ is the bus's only
data folder. Each reader (a U.S. and a British locale) gets a session of its
own, and `gdbus call` asks both interfaces; every answer and note is held to
what the installed quorvel-cli prints for the same query. The installed
window is replaced by a recorder, so that choosing a result shows what would
have been started. Runs under Debian's Python for its GLib bindings."""

import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from gi.repository import GLib

NAME = "com.example.quorvel.SearchProvider"
PATH = "/com/example/quorvel/SearchProvider"
GNOME = "org.gnome.Shell.SearchProvider2"
KRUNNER = "org.kde.krunner1"
IDLE_SECONDS = 10

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)


def gdbus(method, *args, dest=NAME, path=PATH):
    """Calls a method with GVariant-text arguments; (value, error text)."""
    r = subprocess.run(["gdbus", "call", "--session", "--dest", dest, "--object-path", path,
                        "--method", method, *args], capture_output=True, text=True, timeout=20)
    if r.returncode != 0:
        return None, r.stderr.strip()
    return GLib.Variant.parse(None, r.stdout.strip(), None, None).unpack(), None


def text(s):
    return GLib.Variant("s", s).print_(False)


def strings(words):
    return GLib.Variant("as", words).print_(False)


def bus(method, *args):
    value, error = gdbus("org.freedesktop.DBus." + method, *args,
                         dest="org.freedesktop.DBus", path="/org/freedesktop/DBus")
    assert error is None, error
    return value[0]


def cli(prefix, query):
    """The installed quorvel-cli's answer line and note, or None when refused."""
    r = subprocess.run([f"{prefix}/bin/quorvel-cli", "--explain", query],
                       capture_output=True, text=True)
    if r.returncode != 0:
        return None
    notes = [line.removeprefix("quorvel-cli: ") for line in r.stderr.splitlines()]
    return r.stdout.rstrip("\n"), [n for n in notes if n.startswith("read as: ")][-1]


def both_answer(prefix, query, partial=False):
    """GNOME Shell's and KRunner's result for a query, against the CLI's."""
    expected = cli(prefix, query)
    check(expected is not None, f"quorvel-cli answers {query!r}")
    answer, note = expected
    ids, error = gdbus(f"{GNOME}.GetInitialResultSet", strings(query.split()))
    check(error is None and ids == ([query],), f"GNOME offers {query!r}: {ids} {error}")
    metas, error = gdbus(f"{GNOME}.GetResultMetas", strings([query]))
    check(error is None and metas == ([{"id": query, "name": answer, "description": note,
                                        "gicon": "quorvel"}],),
          f"GNOME's meta for {query!r}: {metas} {error}, expected {answer!r} / {note!r}")
    matches, error = gdbus(f"{KRUNNER}.Match", text(query))
    expected_match = [(query, answer, "quorvel", 100, 0.7 if partial else 1.0,
                       {"subtext": note, "actions": ["copy", "copy-value"]})]
    check(error is None and matches == (expected_match,),
          f"KRunner's match for {query!r}: {matches} {error}, expected {expected_match}")


def neither_answers(query):
    ids, error = gdbus(f"{GNOME}.GetInitialResultSet", strings(query.split()))
    check(error is None and ids == ([],), f"GNOME offers nothing for {query!r}: {ids} {error}")
    metas, error = gdbus(f"{GNOME}.GetResultMetas", strings([query]))
    check(error is None and metas == ([],), f"no meta for {query!r}: {metas} {error}")
    matches, error = gdbus(f"{KRUNNER}.Match", text(query))
    check(error is None and matches == ([],), f"KRunner matches nothing for {query!r}: {matches}")


def typed_word_by_word(query):
    """GNOME Shell's calls while the words are typed: a result once it reads."""
    words = query.split()
    previous = []
    for n in range(1, len(words) + 1):
        method = "GetInitialResultSet" if n == 1 else "GetSubsearchResultSet"
        args = [strings(words[:n])] if n == 1 else [strings(previous), strings(words[:n])]
        ids, error = gdbus(f"{GNOME}.{method}", *args)
        check(error is None, f"{method} {words[:n]}: {error}")
        previous = list(ids[0]) if ids else []
    check(previous == [query], f"typed word by word, {query!r} is offered: {previous}")


class FakeClipboard:
    """Plasma's clipboard service, as far as KRunner's copy actions use it."""

    def __init__(self):
        import dbus
        import dbus.mainloop.glib
        import dbus.service

        dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
        self.texts = []
        texts = self.texts

        class Klipper(dbus.service.Object):
            @dbus.service.method("org.kde.klipper.klipper", in_signature="s", out_signature="")
            def setClipboardContents(self, s):
                texts.append(str(s))

        self._bus = dbus.SessionBus()
        self._name = dbus.service.BusName("org.kde.klipper", self._bus)
        self._object = Klipper(self._bus, "/klipper")
        self._loop = GLib.MainLoop()
        threading.Thread(target=self._loop.run, daemon=True).start()

    def stop(self):
        self._loop.quit()
        self._bus.release_name("org.kde.klipper")


def running(pid):
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def launches(prefix):
    """What the recorder in place of the window was started with, one list per start."""
    time.sleep(0.3)  # started detached
    record = os.path.join(prefix, "launched")
    if not os.path.exists(record):
        return []
    with open(record, encoding="utf-8") as f:
        runs = f.read().split("\n\0")
    os.remove(record)
    return [run.rstrip("\0").split("\0") for run in runs if run]


def us_reader(prefix):
    check(not bus("NameHasOwner", text(NAME)), "nothing owns the name before the first search")
    neither_answers("hello")
    # The first search started the service from its file in the install tree.
    check(bus("NameHasOwner", text(NAME)), "the bus started quorvel-search")
    pid = bus("GetConnectionUnixProcessID", text(NAME))
    exe = os.readlink(f"/proc/{pid}/exe")
    check(exe == f"{prefix}/libexec/quorvel-search", f"the installed program runs: {exe}")

    both_answer(prefix, "10 mi to km")
    both_answer(prefix, "2 cups flour to g")
    both_answer(prefix, "5'11\" in cm")
    both_answer(prefix, "1 gallon to l")
    # No substance named: water is taken, and the match ranks lower.
    both_answer(prefix, "1 cup to g", partial=True)
    for query in ["firefox", "10 mile to kg", "-500 C to F", "10 mi", ""]:
        neither_answers(query)
    typed_word_by_word("2 cups of flour to g")

    # Choosing a result starts the window at it, the text as one argument.
    _, error = gdbus(f"{GNOME}.ActivateResult", text("10 mi to km"),
                     strings(["10", "mi", "to", "km"]), "0")
    check(error is None, f"ActivateResult: {error}")
    _, error = gdbus(f"{GNOME}.LaunchSearch", strings(["rice", "--help"]), "0")
    check(error is None, f"LaunchSearch: {error}")
    _, error = gdbus(f"{KRUNNER}.Run", text("1 cup to g"), text(""))
    check(error is None, f"KRunner's Run: {error}")
    got = launches(prefix)
    check(got == [["--query=10 mi to km"], ["--query=rice --help"], ["--query=1 cup to g"]],
          f"the window was started at the results: {got}")
    # What was never offered starts nothing.
    _, error = gdbus(f"{GNOME}.ActivateResult", text("$(touch x)"), strings([]), "0")
    check(error is not None and "InvalidArgs" in error, f"a foreign id is refused: {error}")
    _, error = gdbus(f"{KRUNNER}.Run", text("hello"), text(""))
    check(error is not None and "InvalidArgs" in error, f"a foreign match is refused: {error}")
    check(launches(prefix) == [], "nothing started for ids that were never offered")

    actions, error = gdbus(f"{KRUNNER}.Actions")
    check(actions == ([("copy", "Copy the answer", "edit-copy"),
                       ("copy-value", "Copy the value alone", "edit-copy")],),
          f"KRunner's actions: {actions} {error}")
    # KRunner's copy actions: the text goes to Plasma's clipboard service, and
    # without one the caller hears that nothing was copied.
    _, error = gdbus(f"{KRUNNER}.Run", text("10 mi to km"), text("copy"))
    check(error is not None and "no clipboard" in error, f"copy without a clipboard: {error}")
    clipboard = FakeClipboard()
    try:
        for action in ["copy", "copy-value"]:
            _, error = gdbus(f"{KRUNNER}.Run", text("2 cups flour to g"), text(action))
            check(error is None, f"Run {action}: {error}")
        _, error = gdbus(f"{KRUNNER}.Run", text("2 cups flour to g"), text("paste"))
        check(error is not None and "unknown action" in error, f"an unknown action: {error}")
    finally:
        clipboard.stop()
    check(clipboard.texts == ["2 cup = 249.837177744 gram", "249.837177744"],
          f"the copies: {clipboard.texts}")

    # Quiet from now on: the service leaves after about ten seconds.
    last = time.monotonic()
    time.sleep(IDLE_SECONDS - 3)
    check(bus("NameHasOwner", text(NAME)), "still there a few seconds after the last call")
    while bus("NameHasOwner", text(NAME)) and time.monotonic() - last < IDLE_SECONDS + 10:
        time.sleep(0.25)
    quiet = time.monotonic() - last
    check(not bus("NameHasOwner", text(NAME)), "gone when idle")
    check(IDLE_SECONDS - 1 <= quiet <= IDLE_SECONDS + 5, f"left after {quiet:.1f} s of quiet")
    for _ in range(20):
        if not running(pid):
            break
        time.sleep(0.25)
    check(not running(pid), "its process has ended")


def british_reader(prefix):
    # A bare gallon is the reader's: British under a GB locale, as the CLI reads it.
    both_answer(prefix, "1 gallon to l")
    both_answer(prefix, "3 pints to ml")
    neither_answers("hello")


def inside(reader, prefix):
    {"us": us_reader, "uk": british_reader}[reader](prefix)
    if failures:
        print(f"{len(failures)} check(s) failed for the {reader} reader")
        return 1
    print(f"{reader} reader: all checks passed")
    return 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        return inside(sys.argv[2], sys.argv[3])
    build = sys.argv[1]
    scratch = tempfile.mkdtemp(prefix="quorvel-search-test-")
    try:
        prefix = os.path.join(scratch, "root")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        window = os.path.join(prefix, "bin", "quorvel")
        os.remove(window)
        with open(window, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\n{ printf '%s\\0' \"$@\"; printf '\\n\\0'; } >> "
                    f"'{prefix}/launched'\n")
        os.chmod(window, 0o755)
        os.makedirs(os.path.join(scratch, "home"))
        status = 0
        for reader, lang in [("us", "en_US.UTF-8"), ("uk", "en_GB.UTF-8")]:
            env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"),
                   "HOME": os.path.join(scratch, "home"), "LANG": lang,
                   "XDG_DATA_DIRS": os.path.join(prefix, "share")}
            r = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                "--inside", reader, prefix], env=env, timeout=120)
            status = status or r.returncode
        return status
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
