#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The generated bash, zsh and fish completions, driven in the real shells as
a person types: keys with Tab into a pseudo-terminal, then Enter, and the
words the shell passes on read back. The quorvel-cli the shell finds is a
stand-in that prints its arguments on the terminal, and runs the real program
for the --list calls the completions make through a pipe.

Usage: shell_completion_test.py CLI_DIR [SHELL...]   (CLI_DIR: the build's
cli/ folder, with the program and the generated completions)."""

import os
import re
import shlex
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from terminal import Terminal  # noqa: E402

PROMPT = "READY> "

# Keys typed after "quorvel-cli ", then Enter; the arguments the program gets.
# Each shell's quoting differs, so a case may give its keys per shell.
COMPLETED = [
    # An option on the first Tab.
    ("--cat\t", ["--category"]),
    ("--form\t", ["--format"]),
    ("--inter\t", ["--interactive"]),
    # Choices of the option table.
    ("--format sc\t", ["--format", "scientific"]),
    ("--list subc\t", ["--list", "subcategories"]),
    # Names from the program, with spaces, brackets, commas and apostrophes.
    ("--category Fu\t", ["--category", "Fuel Economy"]),
    ("--category=Fu\t", ["--category=Fuel Economy"]),
    ("--category fuel\t", ["--category", "Fuel Economy"], {"fish"}),
    ({"bash": '--category "Mass and Weight" --from "pound [t\t',
      "zsh": '--category "Mass and Weight" --from "pound [t\t',
      "fish": '--category "Mass and Weight" --from "pound [t\t'},
     ["--category", "Mass and Weight", "--from", "pound [troy]"]),
    ({"bash": "--category Mass\\ and\\ Weight --subcategory Troy --to pe\t",
      "zsh": "--category Mass\\ and\\ Weight --subcategory Troy --to pe\t",
      "fish": "--category Mass\\ and\\ Weight --subcategory Troy --to pe\t"},
     ["--category", "Mass and Weight", "--subcategory", "Troy", "--to", "pennyweight [troy]"]),
    ("--to kilometer\\ \\[me\t", ["--to", "kilometer [metric]"]),
    # "li" is one unit of Cooking, and many of all categories.
    ("--category=Cooking --from li\t", ["--category=Cooking", "--from", "liter [european]"]),
    ("--category Cooking --substance 'sugar, conf\t",
     ["--category", "Cooking", "--substance", "sugar, confectioner's"]),
    ("--category Cooking --substance biscuit\t",
     ["--category", "Cooking", "--substance", "biscuit mix (Bisquick)"]),
]

# Keys (Tab pressed until the list shows) and the words the list must show.
LISTED = [
    ("--format ", ["auto", "scientific", "fixed"]),
    ("--e", ["--each-substance", "--explain"]),
    ("--category Cooking --from 'cup", ["cup [european]", "cup [u.s. & british]"]),
]


def make_stand_in(folder, real):
    path = os.path.join(folder, "quorvel-cli")
    with open(path, "w") as f:
        f.write("#!/bin/sh\n"
                # The completions read names through a pipe; a command line
                # typed at the prompt writes to the terminal.
                f'if [ ! -t 1 ]; then exec {shlex.quote(real)} "$@"; fi\n'
                "printf 'argv:'; printf '\\037%s' \"$@\"; printf ' end\\n'\n")
    os.chmod(path, 0o755)


def start(shell, cli_dir, scratch):
    bin_dir = os.path.join(scratch, "bin")
    home = os.path.join(scratch, "home-" + shell)
    os.makedirs(home)
    env = {
        "PATH": bin_dir + ":/usr/bin:/bin",
        "HOME": home,
        "TERM": "xterm",
        "LANG": "C.UTF-8",
        "LC_MEASUREMENT": "en_US.UTF-8",
        "INPUTRC": "/dev/null",
        "PS1": PROMPT,
    }
    if shell == "bash":
        setup = os.path.join(scratch, "setup.bash")
        with open(setup, "w") as f:
            f.write(f"source {shlex.quote(os.path.join(cli_dir, 'bash', 'quorvel-cli'))}\n")
        argv = ["bash", "--norc", "--noprofile", "-i"]
    elif shell == "zsh":
        setup = os.path.join(scratch, "setup.zsh")
        with open(setup, "w") as f:
            f.write(f"fpath=({shlex.quote(os.path.join(cli_dir, 'zsh'))} $fpath)\n"
                    "autoload -Uz compinit && compinit -u -D\n"
                    f"PS1='{PROMPT}'\n")
        argv = ["zsh", "-f", "-i"]
    else:
        config = os.path.join(scratch, "config")
        os.makedirs(os.path.join(config, "fish", "completions"))
        shutil.copy(os.path.join(cli_dir, "fish", "quorvel-cli.fish"),
                    os.path.join(config, "fish", "completions"))
        with open(os.path.join(config, "fish", "config.fish"), "w") as f:
            f.write("set -g fish_greeting ''\n"
                    f"function fish_prompt; printf '{PROMPT}'; end\n")
        env["XDG_CONFIG_HOME"] = config
        env["XDG_DATA_HOME"] = os.path.join(scratch, "data")
        env["XDG_CACHE_HOME"] = os.path.join(scratch, "cache")
        setup = None
        argv = ["fish", "-i"]
    term = Terminal(argv, env, cwd=home)
    term.expect(re.escape(PROMPT))
    if setup:
        term.send(f"source {setup}\r")
        term.expect(re.escape(PROMPT))
    return term


def fresh_line(term):
    """Clears the command line (Ctrl-U), and knows it cleared when a command
    typed next runs alone."""
    term.send("\x15echo DONE''MARK\r")
    term.expect(r"DONEMARK\r?\n")
    term.expect(re.escape(PROMPT))


def check_shell(shell, cli_dir):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        os.makedirs(os.path.join(scratch, "bin"))
        make_stand_in(os.path.join(scratch, "bin"), os.path.join(cli_dir, "quorvel-cli"))
        term = start(shell, cli_dir, scratch)
        try:
            for case in COMPLETED:
                keys, want = case[0], case[1]
                if len(case) > 2 and shell not in case[2]:
                    continue
                if isinstance(keys, dict):
                    keys = keys[shell]
                term.send("quorvel-cli " + keys + "\r")
                try:
                    got = term.expect(r"argv:(.*?) end\r?\n", timeout=10).group(1).decode()
                except AssertionError as e:
                    failures.append(f"{shell}: {keys!r} ran nothing: {e}")
                    # Out of an open quote's continuation, then a clean line.
                    term.send("\x03")
                    fresh_line(term)
                    continue
                got = got.split("\x1f")[1:]
                if got != want:
                    failures.append(f"{shell}: {keys!r}: got {got}, want {want}")
                term.expect(re.escape(PROMPT))
            for keys, words in LISTED:
                term.send("quorvel-cli " + keys + "\t")
                # The list shows on the first Tab that adds nothing to the word
                # (bash: the one after), and stays on more.
                term.send("\t\t" if shell == "bash" else "\t")
                try:
                    term.expect_all([re.escape(w) for w in words])
                except AssertionError as e:
                    failures.append(f"{shell}: {keys!r} did not list {words}: {e}")
                fresh_line(term)
            term.send("exit\r")
            term.wait()
        finally:
            term.close()
    return failures


def main():
    cli_dir = os.path.abspath(sys.argv[1])
    shells = sys.argv[2:] or ["bash", "zsh", "fish"]
    failures = []
    for shell in shells:
        failures += check_shell(shell, cli_dir)
    for f in failures:
        print("FAIL:", f)
    if failures:
        sys.exit(1)
    print("completion in " + ", ".join(shells) + ": all checks passed")


if __name__ == "__main__":
    main()
