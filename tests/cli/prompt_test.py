#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""quorvel-cli's prompt driven in a pseudo-terminal as a person uses it:
answers, a refused line, Tab completion, help, a history that a second run
recalls with the Up arrow, quit and Ctrl-D; and without a terminal, no
prompt at all.

Usage: prompt_test.py PATH_TO_QUORVEL_CLI"""

import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from terminal import Terminal  # noqa: E402

PROMPT = re.escape("quorvel> ")
UP = "\x1b[A"


def environment(scratch, state):
    env = {
        "PATH": "/usr/bin:/bin",
        "HOME": os.path.join(scratch, "home"),
        "TERM": "xterm",
        "LANG": "C.UTF-8",
        "LC_MEASUREMENT": "en_US.UTF-8",
        "INPUTRC": "/dev/null",
    }
    if state is not None:
        env["XDG_STATE_HOME"] = state
    return env


def start(cli, env, args=()):
    term = Terminal([cli, *args], env)
    term.expect(PROMPT)
    return term


def ask(term, keys, *answers):
    """Types a line and waits for each answer (in order) and the next prompt."""
    term.send(keys + "\r")
    for a in answers:
        term.expect(a)
    term.expect(PROMPT)


def check_session_and_history(cli, scratch):
    state = os.path.join(scratch, "state")  # not there yet: the prompt makes it
    env = environment(scratch, state)
    term = start(cli, env)
    try:
        # The answer with the note a one-off query prints.
        ask(term, "10 mile to km", r"read as: 10 mile \[british & us\] -> kilometer \[metric\]",
            re.escape("10 mile = 16.09344 kilometer"))
        # A refused line says why, and the prompt goes on.
        ask(term, "10 blorbs to km", re.escape('quorvel-cli: unknown unit "blorbs"'))
        ask(term, "-500 C to F", "below absolute zero")
        # A difference says so in its note and its answer, and is never below absolute zero.
        ask(term, "a drop of 500 C in F", re.escape('"drop" asks for a difference'),
            re.escape("a difference of 500 degrees Celsius = 900 degrees Fahrenheit"))
        # A fraction says its step and its rounding, as the one-off query does.
        ask(term, "5.53 ft to ft in to the nearest 1/8",
            re.escape("5.53 foot \u2248 5 ft 6 3/8 in (nearest 1/8 in, rounded up by 0.015 in)"))
        ask(term, "1.375 in to fraction", re.escape('"fraction": the coarsest of 1/2 to 1/64 in'),
            re.escape("1.375 inch = 1 3/8 in exactly"))
        # Tab completes a name with a space and brackets as a whole.
        ask(term, "1 pound [tr\tto g", re.escape("1 pound [troy] to g"),
            re.escape("1 pound = 373.2417216 gram"))
        # Several names: the second Tab lists them whole; Ctrl-U drops the line.
        term.send("1 mile [\t\t")
        term.expect_all([re.escape(n) for n in ("mile [british & us]", "mile [greek]",
                                                "mile [russian]")])
        term.send("\x15")
        ask(term, "help", "Tab completes", "quit, exit or Ctrl-D", r"QUERY +FROM")
        ask(term, "3 ft to cm", re.escape("3 foot = 91.44 centimeter"))
        term.send("quit\r")
        assert term.wait() == 0, "quit did not exit 0"
    finally:
        term.close()
    history = os.path.join(state, "quorvel", "history")
    with open(history) as f:
        lines = f.read().splitlines()
    # Queries only, in order; help and quit are not recalled.
    assert lines == ["10 mile to km", "10 blorbs to km", "-500 C to F", "a drop of 500 C in F",
                     "5.53 ft to ft in to the nearest 1/8", "1.375 in to fraction",
                     "1 pound [troy] to g", "3 ft to cm"], lines
    assert os.stat(os.path.dirname(history)).st_mode & 0o077 == 0, "state folder not private"

    # A second run recalls the last query first, then the one before.
    term = start(cli, env)
    try:
        term.send(UP + "\r")
        term.expect(re.escape("3 foot = 91.44 centimeter"))
        term.expect(PROMPT)
        term.send(UP + UP + "\r")
        term.expect(re.escape("1 pound = 373.2417216 gram"))
        term.expect(PROMPT)
        term.send("\x04")  # Ctrl-D
        assert term.wait() == 0, "Ctrl-D did not exit 0"
    finally:
        term.close()


def check_history_is_bounded(cli, scratch):
    state = os.path.join(scratch, "long-state")
    os.makedirs(os.path.join(state, "quorvel"))
    history = os.path.join(state, "quorvel", "history")
    with open(history, "w") as f:
        f.writelines(f"{i} m to ft\n" for i in range(5000))
    term = start(cli, environment(scratch, state))
    try:
        term.send(UP + "\r")
        term.expect(re.escape("4999 meter = "))
        term.expect(PROMPT)
        ask(term, "2 m to ft", re.escape("2 meter = "))
        term.send("exit\r")
        assert term.wait() == 0, "exit did not exit 0"
    finally:
        term.close()
    with open(history) as f:
        lines = f.read().splitlines()
    assert len(lines) == 1000 and lines[-1] == "2 m to ft" and lines[-2] == "4999 m to ft", (
        len(lines), lines[-2:])


def check_history_that_cannot_be_kept(cli, scratch):
    # The state folder would have to be made inside a plain file.
    blocker = os.path.join(scratch, "blocker")
    open(blocker, "w").close()
    env = environment(scratch, os.path.join(blocker, "state"))
    # Readline takes its character set from the locale; numbers never do.
    env["LC_ALL"] = "de_DE.UTF-8"
    term = Terminal([cli, "--interactive", "--format", "scientific"], env)
    try:
        term.expect("the history is not kept")
        term.expect(PROMPT)
        # The options beside -i apply to every line.
        ask(term, "1 km to m", re.escape("1 kilometer = 1.0000000E+03 meter"))
        term.send("\x04")
        assert term.wait() == 0, "Ctrl-D did not exit 0"
    finally:
        term.close()


def check_without_a_terminal(cli, scratch):
    env = environment(scratch, os.path.join(scratch, "state"))
    for args, message in (([], "missing --category"), (["-i"], "--interactive needs a terminal")):
        r = subprocess.run([cli, *args], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                           text=True, timeout=30)
        assert r.returncode == 2 and r.stdout == "" and message in r.stderr, (args, r)


def main():
    cli = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as scratch:
        os.makedirs(os.path.join(scratch, "home"))
        check_session_and_history(cli, scratch)
        check_history_is_bounded(cli, scratch)
        check_history_that_cannot_be_kept(cli, scratch)
        check_without_a_terminal(cli, scratch)
    print("prompt: all checks passed")


if __name__ == "__main__":
    main()
