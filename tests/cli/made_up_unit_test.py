#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Adding a unit moves nothing that users already see.

A made-up unit is added to every category in turn, under names that collide
with the category's own (a name it already has, one sorting before all of its
names, one sorting after them), by quorvel-cli-made-up, which is quorvel-cli
with one more unit row (see tests/cli/made_up_unit_main.cpp). Each time, the
command lines below must print what they print without it, byte for byte:
every list (categories, subcategories, units, of the whole catalogue and of
every category and subcategory), the default pair, answer and listing of
every category and subcategory, every command line of transcripts.txt and
every query kept for answers.tsv, for the readers answers_test.py has.

Only a line that names the made-up unit (its list line, its symbol or key, or
a name no other unit has) may be new, or take the place of as many lines or
fewer; no other line may change, go or come. A query or command line that
writes the made-up unit's name (its rivals for the word, as HACKING.md's "Add
a unit" has it) may read either, and is not compared. A list's default pair
stays the first edition's even where the made-up unit sorts first, so the
default answers and listings are compared like every other line.

A failure names the category, the made-up name, the command line and the
first line that differs.
Usage: made_up_unit_test.py SOURCE-DIR PROGRAM...   (PROGRAM: an emulator and
quorvel-cli-made-up, or quorvel-cli-made-up alone)
"""
import concurrent.futures
import difflib
import os
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

source = pathlib.Path(sys.argv[1])
program = sys.argv[2:]
US = "en_US.UTF-8"
# Known to move, each a fault of its own, left to be fixed where it lies:
# (category, made-up name, a text of the queries). None today; a second pound
# in Mass and Weight once left "lb/h" without its compound key.
KNOWN = set()
READERS = [(US, []), ("en_GB.UTF-8", []), (US, ["--system", "metric"])]
MADE_UP_ID, MADE_UP_KEY, MADE_UP_SYMBOL = 990, "made-up-unit", "mdz"

home = tempfile.mkdtemp()
env = {k: v for k, v in os.environ.items()
       if not k.startswith("LC_") and k not in ("LANG", "QUORVEL_MADEUP_ROW")}
env.update(LANG="C.UTF-8", HOME=home)


def escape(text):
    return (text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
            .replace("\r", "\\r"))


def run(runs, row=None):
    """[(measurement, stdin, args)] -> one list of output lines per run."""
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".runs", delete=False) as f:
        for measurement, stdin, args in runs:
            f.write("\t".join(escape(x) for x in [measurement, stdin, *args]) + "\n")
    e = dict(env)
    if row:
        e["QUORVEL_MADEUP_ROW"] = row
    try:
        r = subprocess.run([*program, "--runs", f.name], capture_output=True, env=e, timeout=600)
    finally:
        os.unlink(f.name)
    if r.returncode != 0:
        sys.exit(f"{program} --runs failed ({r.returncode}): {r.stderr.decode(errors='replace')}")
    data, at, out = r.stdout, 0, []
    for _ in runs:
        end = data.index(b"\n", at)
        status, out_size, err_size = (int(x) for x in data[at:end].split())
        at = end + 1
        stdout, stderr = data[at:at + out_size], data[at + out_size:at + out_size + err_size]
        at += out_size + err_size
        out.append(["| " + x for x in stdout.decode("utf-8", "backslashreplace").splitlines()] +
                   ["! " + x for x in stderr.decode("utf-8", "backslashreplace").splitlines()] +
                   [f"= exit {status}"])
    return out


def compare_names(a, b):
    """The catalogue's name order (CompareUnitNames): ASCII folded to upper case."""
    ka, kb = a.upper().encode(), b.upper().encode()
    return (ka > kb) - (ka < kb)


# The rows, as the catalogue's row files hold them.
unit_rows = [m.group(1).split(";") for m in re.finditer(
    r'^\s*"(\d+;[^"]*)",', (source / "catalogue/unit_rows.cpp").read_text(), re.M)]
categories = {int(m.group(1)): (m.group(2), [int(s) for s in m.group(3).split(";")])
              for m in re.finditer(r'\{\s*(\d+),\s*"([^"]+)",\s*"([\d;]+)"\}',
                                   (source / "catalogue/category_rows.cpp").read_text())}
subcategories = {int(m.group(1)): (m.group(2), m.group(3))
                 for m in re.finditer(r'\{\s*(\d+),\s*"([^"]*)",\s*"([^"]*)"',
                                      (source / "catalogue/subcategory_rows.cpp").read_text())}
if not unit_rows or not categories or not subcategories:
    sys.exit("cannot read the row files under " + str(source))


# The command lines: (measurement, stdin, args).
runs, answer_runs = [], set()
for measurement, options in READERS:
    queries, seen = [], set()
    folder = source / "tests/query"
    for path in sorted(folder.glob("everyday/*.tsv")) + [folder / "probes.txt"]:
        for line in path.read_text(encoding="utf-8").splitlines():
            query = line.split("\t", 1)[0]
            if line.strip() and not line.startswith("#") and query not in seen:
                seen.add(query)
                queries.append(query)
    answer_runs.add(len(runs))
    runs.append((measurement, "\n".join(queries) + "\n", ["--batch", "--json", *options]))
for case in (source / "tests/cli/transcripts.txt").read_text(encoding="utf-8").splitlines():
    if case.strip() and not case.startswith("#"):
        args, _, stdin = case.partition(" <<< ")
        runs.append((US, stdin.replace("\\r", "\r").replace("\\n", "\n"), shlex.split(args)))
runs += [(US, "", ["--list", kind]) for kind in ("categories", "subcategories", "units")]
runs.append((US, "", ["--list", "units", "--json"]))
for cid, (name, subs) in categories.items():
    runs.append((US, "", ["--list", "subcategories", "--category", name]))
    for sid in [0, *subs]:
        line = ["--category", name] + (["--subcategory", subcategories[sid][0]] if sid else [])
        runs.append((US, "", ["--list", "units", *line]))
        runs.append((US, "", ["--all", *line, "1"]))

baseline = run(runs)


def made_up_units(cid):
    """(name, subcategory, template row) for each made-up unit of a category."""
    own = [r for r in unit_rows if int(r[4]) == cid]
    names = [r[2] for r in own]
    listed = sorted(names, key=lambda n: n.upper().encode())  # ties do not matter here
    everywhere = [r[2].upper() for r in unit_rows]
    made = []
    # A name it has, the one most often shared, in a subcategory where no unit
    # has it, else with another case: equal in the name order all the same.
    equal = max(names, key=lambda n: (everywhere.count(n.upper()), -names.index(n)))
    taken = {int(r[5]) for r in own if r[2].upper() == equal.upper()}
    free = [s for s in categories[cid][1] if s not in taken and any(int(r[5]) == s for r in own)]
    if free:
        made.append((equal, free[0]))
    else:
        made.append((equal.swapcase(), int(own[names.index(equal)][5])))
    # Just before the first name ("!" sorts before letters and digits), and
    # just after the last.
    made.append(("!" + listed[0], int(own[names.index(listed[0])][5])))
    made.append((listed[-1] + " zz", int(own[names.index(listed[-1])][5])))
    out = []
    for name, sid in made:
        template = next(r for r in own if int(r[5]) == sid)
        factor = template[6] if cid == 5 else repr(float(template[6]) * 0.987654321)  # 5: scale codes
        row = ";".join([str(MADE_UP_ID), MADE_UP_KEY, name, MADE_UP_SYMBOL, str(cid), str(sid),
                        factor, template[7], "1", str(MADE_UP_ID), "0"])
        out.append((name, sid, row))
    return out


def stem(name):
    """The made-up name as a query would write it, without what its plural changes."""
    words = " ".join(re.findall(r"[a-z0-9]+", name.lower()))
    return words[:-1] if words.endswith("y") else words


def namer(name, sid):
    """Whether a line names the made-up unit."""
    marks = [f"{name} [{subcategories[sid][1]}]", MADE_UP_KEY]
    if not any(compare_names(name, r[2]) == 0 for r in unit_rows):
        marks.append(name)
    # Or a note that says the reader took another unit than the made-up one for
    # a word: its name, or a form made from its name ("mi/gal" of "miles per
    # gallon").
    note = r"[^;\s]+ as [^;]*\bnot\b[^;]*\b" + re.escape(subcategories[sid][1])
    pattern = re.compile("|".join(r"(?<![\w-])" + re.escape(m) + r"(?![\w-])" for m in marks) +
                         r"|\b" + MADE_UP_SYMBOL + r"\b|" + note)
    return lambda line: pattern.search(line) is not None




def names_the_word(text, name):
    """Whether a query or command line writes the made-up unit's name (or its plural)."""
    return stem(name) in " ".join(re.findall(r"[a-z0-9]+", text.lower()))


known = set()


def check(cid, name, sid, row, readers):
    names_it = namer(name, sid)
    outputs = run(runs[:readers] + runs[len(READERS):], row)
    outputs = outputs[:readers] + baseline[readers:len(READERS)] + outputs[readers:]
    key = subcategories[sid][1]
    failures = []
    for k, (before, after) in enumerate(zip(baseline, outputs)):
        if before == after:
            continue
        where = f"{categories[cid][0]}, made-up {name!r} [{key}]: {shlex.join(runs[k][2])}"
        if k in answer_runs and len(before) == len(after):
            # One record per query: a query that names the made-up unit's
            # word may now read it, or its rival for the word, otherwise.
            queries = runs[k][1].split("\n")
            for i, (b, a) in enumerate(zip(before, after)):
                if a != b and not names_it(a) and not names_the_word(queries[i], name):
                    hit = [x for x in KNOWN
                           if x[:2] == (categories[cid][0], name) and x[2] in queries[i]]
                    if hit:
                        known.update(hit)
                        continue
                    failures.append(f"{where}: line {i + 1}\n  was: {b}\n  now: {a}")
                    break
            continue
        if names_the_word(" ".join([runs[k][1], *runs[k][2]]), name):
            continue
        matcher = difflib.SequenceMatcher(None, before, after, autojunk=False)
        for op, i1, i2, j1, j2 in matcher.get_opcodes():
            if op == "equal":
                continue
            new = after[j1:j2]
            stray = [x for x in new if not names_it(x)]
            if op == "delete" or stray or j2 - j1 < i2 - i1:
                was = before[i1] if i1 < i2 else "(nothing)"
                now = stray[0] if stray else new[0] if new else "(nothing)"
                failures.append(f"{where}: line {i1 + 1}\n  was: {was}\n  now: {now}")
                break
    return failures


# Every reader for the equal name, whose rivals the readers' systems choose
# between; the U.S. reader for the others.
variants = [(cid, *made, len(READERS) if n == 0 else 1)
            for cid in categories for n, made in enumerate(made_up_units(cid))]
workers = max(1, min(2, os.cpu_count() or 1))
with concurrent.futures.ThreadPoolExecutor(workers) as pool:
    results = list(pool.map(lambda v: check(*v), variants))
failures = [f for result in results for f in result]
for k in sorted(known):
    print("known to move, not yet fixed: %s, made-up %r: queries of %r" % k)
for k in sorted(KNOWN - known):
    print("no longer moves, take it out of KNOWN: %s, made-up %r: queries of %r" % k)
    failures.append("stale KNOWN entry")
for f in failures[:40]:
    print(f)
if len(failures) > 40:
    print(f"... and {len(failures) - 40} more")
if failures:
    sys.exit(1)
print(f"{len(variants)} made-up units in {len(categories)} categories, {len(runs)} command lines:"
      " nothing else moved")
