#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every free-text query we keep gives the answer and the reading on record.

The everyday corpora (checked against GNU units by hand, with vs-units) and
the probes (one or more queries for each rule of the reader) go through
`quorvel-cli --batch --json` for a U.S. reader, a British one and a metric
one. Each
query's answer or error and its "read as" line, with the note that says which
reading was taken, must equal answers.tsv. A change to the reader that moves
any of them fails here, where it shows as a line of difference.

When the change is meant, rewrite the record and read its diff before
committing: answers_test.py QUORVEL-CLI DIR --update
DIR is tests/query, which holds everyday/, probes.txt and answers.tsv.
Usage: answers_test.py QUORVEL-CLI DIR [--update]
"""
import json
import os
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from record import hold_to_record  # noqa: E402

cli, folder = sys.argv[1], pathlib.Path(sys.argv[2])
update = "--update" in sys.argv[3:]
record = folder / "answers.tsv"
# Who reads: a U.S. locale, a British one, and a metric reader by option.
READERS = [("en_US.UTF-8", []), ("en_GB.UTF-8", []), ("en_US.UTF-8", ["--system", "metric"])]


def queries():
    seen, out = set(), []
    for path in sorted(folder.glob("everyday/*.tsv")) + [folder / "probes.txt"]:
        for line in path.read_text(encoding="utf-8").splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            query = line.split("\t", 1)[0]
            if query not in seen:
                seen.add(query)
                out.append(query)
    return out


def answers(qs, measurement, options):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    env.update(LANG="C.UTF-8", LC_MEASUREMENT=measurement)
    r = subprocess.run([cli, "--batch", "--json", *options], input="\n".join(qs).encode() + b"\n",
                       capture_output=True, env=env)
    records = [json.loads(line) for line in r.stdout.decode("utf-8").splitlines()]
    if len(records) != len(qs):
        sys.exit(f"{measurement}: {len(records)} records for {len(qs)} queries: {r.stderr.decode()}")
    out = []
    for number, (q, rec) in enumerate(zip(qs, records), 1):
        if rec["line"] != number:
            sys.exit(f"{measurement}: record of line {rec['line']} where line {number} ({q!r}) was asked")
        if rec["type"] == "error":
            out.append(("error: " + rec["error"], ""))
        else:
            answer = rec["answer"] + (" (refused: %s)" % rec["error"] if rec["refused"] else "")
            out.append((answer, rec["read_as"]))
    return out


qs = queries()
by_reader = [answers(qs, *reader) for reader in READERS]
lines = ["# query, then the answer and the reading for a U.S. reader, a British one"
         " and a metric one; = where a reader gets the U.S. reader's"]
for i, q in enumerate(qs):
    us = by_reader[0][i]
    cells = [q, *us]
    for other in by_reader[1:]:
        cells += ("=", "") if other[i] == us else other[i]
    lines.append("\t".join(cells).rstrip("\t"))
text = "\n".join(lines) + "\n"

hold_to_record(record, text, update, context=0, shown=80)
print(f"{len(qs)} queries, three readers: as on record")
