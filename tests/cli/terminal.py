# SPDX-License-Identifier: GPL-3.0-or-later
"""A program run in a pseudo-terminal and driven as a person at the keyboard
would: keys in, the screen's bytes out, waiting for what is expected rather
than for a fixed time."""

import fcntl
import os
import pty
import re
import select
import signal
import struct
import termios
import time

# Generous: a loaded machine may take seconds to start a shell.
TIMEOUT = 30.0

# Terminal control sequences: colours, cursor moves, modes, titles. A shell
# styles parts of a word, so words are looked for in the text without them.
CONTROLS = re.compile(rb"\x1b\[[0-?]*[ -/]*[@-~]|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)|\x1b[()][0-9A-Za-z]"
                      rb"|\x1b[=>78]")


class Terminal:
    def __init__(self, argv, env, cwd=None, columns=200, rows=50):
        self.argv = argv
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            try:
                # Wide enough that no command line wraps.
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
                if cwd:
                    os.chdir(cwd)
                os.execvpe(argv[0], argv, env)
            finally:
                os._exit(127)
        self.screen = b""  # everything received
        self.text = b""  # the same without control sequences
        self.seen = 0  # how much of the text an expect has passed
        self.status = None

    def send(self, keys):
        os.write(self.fd, keys.encode() if isinstance(keys, str) else keys)

    def _read(self, deadline):
        left = deadline - time.monotonic()
        if left <= 0:
            return False
        ready, _, _ = select.select([self.fd], [], [], left)
        if not ready:
            return False
        try:
            data = os.read(self.fd, 65536)
        except OSError:  # the program has ended and its side is closed
            data = b""
        if not data:
            return None
        self.screen += data
        self.text = CONTROLS.sub(b"", self.screen)
        return True

    def expect(self, pattern, timeout=TIMEOUT):
        """Waits for `pattern` (a regular expression over bytes) in the text
        after what the last expect matched; returns the match."""
        regex = re.compile(pattern.encode() if isinstance(pattern, str) else pattern)
        deadline = time.monotonic() + timeout
        while True:
            m = regex.search(self.text, self.seen)
            if m:
                self.seen = m.end()
                return m
            got = self._read(deadline)
            if not got:
                tail = self.text[self.seen:][-2000:]
                why = "timed out" if got is False else "the program ended"
                raise AssertionError(
                    f"{self.argv[0]}: {why} waiting for {regex.pattern!r}; after the last match:\n"
                    f"{tail!r}")

    def expect_all(self, patterns, timeout=TIMEOUT):
        """Waits until every pattern has come, in any order."""
        start, end = self.seen, self.seen
        for pattern in patterns:
            self.seen = start
            end = max(end, self.expect(pattern, timeout).end())
        self.seen = end

    def wait(self, timeout=TIMEOUT):
        """Waits for the program to end, reading what it still writes; returns
        its exit status."""
        deadline = time.monotonic() + timeout
        while self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = os.waitstatus_to_exitcode(status)
                break
            if self._read(min(deadline, time.monotonic() + 0.05)) is None:
                _, status = os.waitpid(self.pid, 0)
                self.status = os.waitstatus_to_exitcode(status)
                break
            if time.monotonic() > deadline:
                raise AssertionError(f"{self.argv[0]} did not end; last output:\n"
                                     f"{self.screen[-2000:]!r}")
        return self.status

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            os.waitpid(self.pid, 0)
            self.status = -9
        os.close(self.fd)
