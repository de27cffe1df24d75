#!/usr/bin/env bash
# Every --json output must be read by a JSON parser: one object per line
# (JSON Lines), or one document for --each-substance. $1: the program.
set -euo pipefail
cli=$1
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
parse_lines() {
    python3 -c '
import json, sys
count = 0
for line in sys.stdin:
    json.loads(line)
    count += 1
assert count > 0, "no output"
print(count, "JSON line(s) read")'
}

"$cli" --json --category "Distance and Length" --from "mile [british & us]" --to "kilometer [metric]" 10 | parse_lines
status=0
"$cli" --json --all --category Temperature -- -300 > "$tmp" || status=$?
[ "$status" = 1 ] || { echo "below absolute zero: exit $status, not 1"; exit 1; }
parse_lines < "$tmp"
"$cli" --json --all --category Cooking --substance allspice --from "cup [u.s. & british]" 1 | parse_lines
"$cli" --json --each-substance --category Cooking --from "cup [u.s. & british]" --to "gram [european]" 1 \
    | python3 -c 'import json, sys; rows = json.load(sys.stdin); assert len(rows) == 173, len(rows)'
# Queries, mixed answers, substances, --find and a batch of queries with failures.
"$cli" --json 10 mile to km 2>/dev/null | parse_lines
"$cli" --json --all 2 cups flour to g 2>/dev/null | parse_lines
"$cli" --json 1.75 m to ft in | parse_lines
"$cli" --json --find sugar | parse_lines
status=0
printf '10 mile to km\n20 mile to kg\n30 mile to km\nten "miles"\\ to km\n' \
    | "$cli" --batch --json > "$tmp" || status=$?
[ "$status" = 1 ] || { echo "a failed batch line: exit $status, not 1"; exit 1; }
parse_lines < "$tmp"
# Quotes, backslashes, control characters and bytes that are not UTF-8 in
# the echoed query of a failed batch line.
status=0
printf '1\n\n# "quoted" \\ comment\nnot\t"a" \\number\x01\xff\xc3\n2.5\n' \
    | "$cli" --batch --json --category Area > "$tmp" || status=$?
[ "$status" = 1 ] || { echo "a failed batch line: exit $status, not 1"; exit 1; }
[ "$(wc -l < "$tmp")" = 5 ] || { echo "batch: not one line per line"; exit 1; }
grep -v '^#' "$tmp" | grep -v '^$' | parse_lines
