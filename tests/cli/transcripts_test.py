#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every command line in transcripts.txt gives the output on record.

Each line of transcripts.txt is run as quorvel-cli's arguments (split as a
shell would; a "<<<" part is standard input, with \\n and \\r for line ends),
for a U.S. reader. Its exit status, standard output and standard error must
equal transcripts.out, where "|" starts a line of standard output and "!" one
of standard error. A change to what any form of the command prints fails
here, with the lines that differ.

When the change is meant, rewrite the record and read its diff before
committing: transcripts_test.py QUORVEL-CLI DIR --update
Usage: transcripts_test.py QUORVEL-CLI DIR [--update]
"""
import os
import pathlib
import shlex
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from record import hold_to_record  # noqa: E402
import tempfile

cli, folder = sys.argv[1], pathlib.Path(sys.argv[2])
update = "--update" in sys.argv[3:]
record = folder / "transcripts.out"

env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
env.update(LANG="C.UTF-8", LC_MEASUREMENT="en_US.UTF-8", HOME=tempfile.mkdtemp())


def lines_of(stream, mark):
    text = stream.decode("utf-8", "backslashreplace")
    if not text:
        return []
    out = [mark + " " + line for line in text.split("\n")]
    if text.endswith("\n"):
        out.pop()
    elif text:
        out.append(mark + " (no line end)")
    return out


lines = []
for case in (folder / "transcripts.txt").read_text(encoding="utf-8").splitlines():
    if not case.strip() or case.startswith("#"):
        continue
    args, _, stdin = case.partition(" <<< ")
    stdin = stdin.replace("\\r", "\r").replace("\\n", "\n")
    r = subprocess.run([cli, *shlex.split(args)], input=stdin.encode(), capture_output=True,
                       env=env, timeout=60)
    lines.append("$ " + case)
    lines += lines_of(r.stdout, "|") + lines_of(r.stderr, "!")
    lines.append(f"= exit {r.returncode}")
text = "\n".join(lines) + "\n"

hold_to_record(record, text, update, context=2, shown=120)
print("every command line prints what is on record")
