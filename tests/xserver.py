# SPDX-License-Identifier: GPL-3.0-or-later
"""The one way the tests start an X server: Xvfb picks a free display itself
(-displayfd) and says which when it is ready to take clients.

Lock files in /tmp cannot tell a free display: an X server of another /tmp
(the host of a container or a chroot, or a private /tmp) holds its abstract
socket and leaves no lock file here. Xvfb's own choice sees that socket. When
Xvfb cannot start it exits, and the caller gets Xvfb's own words at once.

As a command it runs a program on a fresh Xvfb, as xvfb-run does:

    python3 tests/xserver.py [--screen WxHxD] COMMAND [ARGS...]
"""
import os
import select
import subprocess
import sys
import tempfile
import time


class XvfbError(RuntimeError):
    """Xvfb did not start; the message carries what it said."""


def _said(log):
    log.seek(0)
    text = log.read().decode("utf-8", "replace")
    # An unknown option is followed by the whole option list: its first lines say it.
    usage = text.find("use: X [:<display>]")
    if usage >= 0:
        text = text[:text.find("\n", usage) + 1]
    lines = [line for line in text.splitlines() if line.strip()]
    return "\n".join(lines[-20:]) or "(Xvfb said nothing)"


def start_xvfb(*args, xvfb="Xvfb", ready_within=60.0):
    """Starts Xvfb with `args` on a display it chooses. Returns the process
    and its DISPLAY (":N"). Raises XvfbError with Xvfb's message when it exits
    before it is ready, which is at once for a taken display or a bad option.
    `ready_within` only guards against an Xvfb that neither starts nor exits."""
    log = tempfile.TemporaryFile()
    read_end, write_end = os.pipe()
    try:
        process = subprocess.Popen([xvfb, "-displayfd", str(write_end), *args],
                                   pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=log)
    except OSError as e:
        os.close(read_end)
        os.close(write_end)
        raise XvfbError(f"{xvfb} cannot be run: {e}") from e
    # Xvfb holds the only write end now: the pipe ends when it writes or exits.
    os.close(write_end)
    got = b""
    deadline = time.monotonic() + ready_within
    try:
        while not got.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                process.kill()
                process.wait()
                raise XvfbError(f"Xvfb neither started nor exited within {ready_within:g} s:\n"
                                + _said(log))
            chunk = os.read(read_end, 64)
            if not chunk:
                break
            got += chunk
    finally:
        os.close(read_end)
    number = got.strip()
    if not number.isdigit():
        try:
            status = process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            status = process.wait()
        raise XvfbError(f"Xvfb could not start (exit status {status}):\n{_said(log)}")
    log.close()
    return process, f":{number.decode()}"


def stop(process):
    """Ends a process this module's caller started, and waits for it."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main(argv):
    screen = "1280x800x24"
    if len(argv) >= 2 and argv[0] == "--screen":
        screen, argv = argv[1], argv[2:]
    if not argv:
        sys.exit(__doc__.split("\n\n")[-1].strip())
    try:
        xvfb, display = start_xvfb("-screen", "0", screen, "-nolisten", "tcp")
    except XvfbError as e:
        sys.exit(f"xserver: {e}")
    try:
        return subprocess.run(argv, env=dict(os.environ, DISPLAY=display)).returncode
    finally:
        stop(xvfb)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
