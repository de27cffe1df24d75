#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tests' X server: a server is found on the display Xvfb chose while
another holds one, and an Xvfb that cannot start is reported with its own
words as soon as it exits, not after a wait."""
import os
import socket
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xserver import XvfbError, start_xvfb, stop  # noqa: E402

failures = []


def listening(display):
    """Whether an X server takes connections on the display's abstract socket,
    the one a server of another /tmp holds too."""
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        s.connect(f"\0/tmp/.X11-unix/X{display.lstrip(':')}")
        return True
    except OSError:
        return False
    finally:
        s.close()


first, held = start_xvfb("-nolisten", "tcp")
try:
    if not listening(held):
        failures.append(f"nothing listens on {held}, the display Xvfb reported")
    second, chosen = start_xvfb("-nolisten", "tcp")
    try:
        if chosen == held or not listening(chosen):
            failures.append(f"a second server was given {chosen} while {held} is held")
    finally:
        stop(second)

    # Each cannot start; what Xvfb said must reach the caller. A wait for the
    # guard would say "neither started nor exited" instead.
    # Xvfb says "already active" for a lock file, "already running" for a socket.
    CANNOT_START = [
        ("the display held", [held, "-nolisten", "tcp"], "Xvfb", "already"),
        ("an unknown option", ["-no-such-option"], "Xvfb", "Unrecognized option: -no-such-option"),
        ("no such program", [], "/nonexistent/Xvfb", "cannot be run"),
    ]
    for what, args, program, said in CANNOT_START:
        try:
            stray, display = start_xvfb(*args, xvfb=program)
            stop(stray)
            failures.append(f"{what}: Xvfb was reported started on {display}")
        except XvfbError as e:
            if said not in str(e):
                failures.append(f"{what}: the error does not carry {said!r}: {e}")
finally:
    stop(first)

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
