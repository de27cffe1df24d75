#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quorvel-search over a real session bus: the round trip of one
# GetInitialResultSet (and of KRunner's Match) to a running service, and a
# cold start, the first answer from a service that the bus has to start from
# its file; then the service's memory. The build is installed into a scratch
# prefix and a private bus (dbus-run-session) reads only its share/.
# Usage: bench/search_bus.sh [BUILD_DIR]   (default: the release build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
if [ $# -eq 0 ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j2 >/dev/null
fi
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

env -i PATH="$PATH" HOME="$prefix" LANG=en_US.UTF-8 XDG_DATA_DIRS="$prefix/share" \
  dbus-run-session -- /usr/bin/python3 - "$prefix" <<'PYTHON'
import os
import statistics
import sys
import time

import dbus

NAME = "com.example.quorvel.SearchProvider"
PATH = "/com/example/quorvel/SearchProvider"
bus = dbus.SessionBus()
daemon = dbus.Interface(bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"),
                        "org.freedesktop.DBus")


def call(interface, method, signature, *args):
    return bus.call_blocking(NAME, PATH, interface, method, signature, args)


def initial(terms):
    return call("org.gnome.Shell.SearchProvider2", "GetInitialResultSet", "as", terms)


def ms(seconds):
    return f"{seconds * 1000:.2f} ms"


def stop_service():
    pid = int(daemon.GetConnectionUnixProcessID(NAME))
    os.kill(pid, 15)
    while daemon.NameHasOwner(NAME):
        time.sleep(0.005)
    while os.path.exists(f"/proc/{pid}"):
        time.sleep(0.005)


terms = ["10", "mi", "to", "km"]
assert list(initial(terms)) == ["10 mi to km"]

warm = []
for _ in range(500):
    start = time.perf_counter()
    initial(terms)
    warm.append(time.perf_counter() - start)
match = []
for _ in range(500):
    start = time.perf_counter()
    call("org.kde.krunner1", "Match", "s", "2 cups flour to g")
    match.append(time.perf_counter() - start)
nothing = []
for _ in range(500):
    start = time.perf_counter()
    initial(["firefox"])
    nothing.append(time.perf_counter() - start)

with open(f"/proc/{int(daemon.GetConnectionUnixProcessID(NAME))}/status") as f:
    memory = {k: v.strip() for k, v in (line.split(":", 1) for line in f) if k in ("VmRSS", "VmHWM")}

cold = []
for _ in range(20):
    stop_service()
    start = time.perf_counter()
    ids = initial(terms)
    cold.append(time.perf_counter() - start)
    assert list(ids) == ["10 mi to km"]
stop_service()


def line(what, samples):
    print(f"{what:44} median {ms(statistics.median(samples)):>9}   "
          f"95% {ms(sorted(samples)[int(len(samples) * 0.95)]):>9}   max {ms(max(samples)):>9}")


line("GetInitialResultSet, running (10 mi to km)", warm)
line("Match, running (2 cups flour to g)", match)
line("GetInitialResultSet, running (firefox)", nothing)
line("cold start by the bus, first answer", cold)
print(f"memory of the running service: {memory['VmRSS']} resident, {memory['VmHWM']} at most")
PYTHON
