#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every --json form is JSON Lines that the written schema accepts.

Runs quorvel-cli in each form (queries, the exact options, --all,
--each-substance, --find, every --list, --batch with comments, blank lines,
failures and refusals), then checks that every output line is one JSON object
that both jq and Python read, and that the schema validates it. A batch must
give one record per input line, numbered in order.
Usage: json_schema_test.py QUORVEL-CLI SCHEMA.json
"""
import json
import subprocess
import sys

import jsonschema

cli, schema_path = sys.argv[1], sys.argv[2]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
failures = []
seen_types = set()


def run(args, stdin="", status=0):
    r = subprocess.run([cli, "--json", *args], input=stdin.encode(), capture_output=True)
    if r.returncode != status:
        failures.append(f"{args}: exit {r.returncode}, not {status}: {r.stderr.decode()}")
    out = r.stdout.decode("utf-8")
    jq = subprocess.run(["jq", "-c", "."], input=r.stdout, capture_output=True)
    if jq.returncode != 0:
        failures.append(f"{args}: jq cannot read the output: {jq.stderr.decode()}")
    records = []
    for number, line in enumerate(out.splitlines(), 1):
        try:
            record = json.loads(line)
        except ValueError as e:
            failures.append(f"{args}: line {number} is not JSON ({e}): {line[:120]}")
            continue
        errors = sorted(validator.iter_errors(record), key=lambda e: e.path)
        if errors:
            failures.append(f"{args}: line {number}: {errors[0].message} at "
                            f"{list(errors[0].absolute_path)}: {line[:160]}")
        if isinstance(record, dict):
            seen_types.add(record.get("type"))
        records.append(record)
    return records


def expect(condition, message):
    if not condition:
        failures.append(message)


# One-shot conversions in every shape of answer.
for args in (["10 mile to km"], ["2 cups flour to g"], ["1 l to kg"], ["1.75 m to ft in"],
             ["3.7 in to 1/16 in"], ["5 ft 3 in to cm"], ["1 pint of milk to g"],
             ["--all", "1 ft to m"], ["--all", "2 cups flour to g"],
             ["--format", "scientific", "1e-30 m to km"], ["--format", "fixed", "--precision", "2", "98.6 F to C"],
             ["--category", "Temperature", "--from", "C", "--to", "F", "--all", "--", "-40"],
             ["--category", "Cooking", "--substance", "allspice", "--all", "1"],
             ["--category", "Data", "1e300"]):
    records = run(args)
    expect(len(records) == 1, f"{args}: {len(records)} records, not 1")

# The same field keeps its type: a temperature's value is a number too.
temperature = run(["--category", "Temperature", "--", "-40"])[0]
expect(temperature["value"] == -40 and temperature["value_text"] == "-40", str(temperature))
expect(run(["10 mi to km"])[0]["value"] == 16.09344, "value is not the number 16.09344")
# A fraction: its text, step and exactness beside the exact decimal value.
eighth = run(["5.53 ft to ft in to the nearest 1/8"])[0]
expect(eighth["value"] == 66.36 and eighth["fraction"] == "6 3/8" and
       eighth["fraction_denominator"] == 8 and eighth["fraction_exact"] is False and
       eighth["result"] == "5 ft 6 3/8 in", str(eighth))
exact = run(["1.375 in to fraction"])[0]
expect(exact["fraction"] == "1 3/8" and exact["fraction_exact"] is True, str(exact))
plain = run(["10 mi to km"])[0]
expect(plain["fraction"] is None and plain["fraction_denominator"] is None and
       plain["fraction_exact"] is None, str(plain))
# A difference says so; a temperature does not, and keeps its absolute-zero refusal.
rise = run(["a drop of 500 C in F"])[0]
expect(rise["difference"] is True and rise["value"] == 900 and not rise["refused"], str(rise))
cold = run(["--batch"], "-500 C to F\n", status=1)[0]
expect(cold["difference"] is False and cold["refused"], str(cold))

# One record per substance, in table order.
each = run(["--each-substance", "1 cup to g"])
expect(len(each) == 176 and all(r["type"] == "answer" for r in each), "each-substance")
expect(each[0]["substance"] == "allspice" and "allspice" in each[0]["read_as"], str(each[0]))
each = run(["--each-substance", "--category", "Weight to Volume", "--from", "liter", "--to", "kg", "2"])
expect(len(each) == 419, f"each-substance of materials: {len(each)}")

# Names.
for args in (["--find", "gallon"], ["--find", "sugar"], ["--find", "length"], ["--find", "troy"],
             ["--list", "categories"], ["--list", "subcategories"], ["--list", "units"],
             ["--list", "substances"], ["--list", "units", "--category", "Mass and Weight"],
             ["--list", "subcategories", "--category", "Mass and Weight"],
             ["--list", "substances", "--category", "Cooking"],
             ["--list", "units", "--category", "Mass and Weight", "--subcategory", "Troy"]):
    expect(len(run(args)) > 0, f"{args}: no records")

# A batch: one record per line, numbered, whatever each line holds.
lines = ["# a header", "", "10 mile to km", "lots mile to km", "-300 C to F", "   ",
         "10 mile to kg", "20 mile to km", '"quoted" \\ \x01 \xff', "x" * 70000, "2 cups flour to g"]
batch = run(["--batch"], "\n".join(lines) + "\n", status=1)
expect(len(batch) == len(lines), f"batch: {len(batch)} records for {len(lines)} lines")
expect([r.get("line") for r in batch] == list(range(1, len(lines) + 1)), "batch line numbers")
expect([r["type"] for r in batch[:5]] == ["comment", "blank", "answer", "error", "answer"],
       str([r["type"] for r in batch[:5]]))
expect(batch[0]["text"] == "# a header", "a comment keeps its text")
expect(batch[4]["refused"] and batch[4]["value"] is None and batch[4]["error"], str(batch[4]))
run(["--batch", "--all"], "1 m to ft\n2 m to ft\n")
run(["--batch", "--category", "Area"], "1\n\n# c\nnot a number\n2.5\n", status=1)
run(["--batch", "--substance", "flour"], "1 cup to g\n2 cups to g\n")

expect(seen_types == {"answer", "error", "comment", "blank", "category", "subcategory", "unit",
                      "substance", "match"}, f"record types seen: {sorted(seen_types)}")
if failures:
    print("\n".join(failures[:30]))
    sys.exit(1)
print("every --json form validates against the schema")
