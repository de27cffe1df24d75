#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process speed of quorvel-cli against GNU units, in one hyperfine run
# per question:
#   1. a batch of the same 10,000 conversions (quorvel-cli --batch reads one
#      query per line, as text and as JSON Lines; units -t reads "have" and
#      "want" line pairs);
#   2. one conversion, against the cost of starting any process (/bin/true).
# Usage: bench/cli_vs_units.sh [PATH-TO-quorvel-cli]   (default: the release build)
# Prints the medians and the ratios; the hyperfine exports stay in $OUT
# (default a temporary folder).
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${1:-build/release/cli/quorvel-cli}
if [ $# -eq 0 ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j2 --target quorvel-cli >/dev/null
fi
cli=$(realpath "$cli")
for tool in hyperfine units python3; do
  command -v "$tool" >/dev/null || { echo "needs $tool (scripts/install-deps.sh installs it)"; exit 1; }
done
out=${OUT:-$(mktemp -d)}
mkdir -p "$out"

# The same 10,000 conversions for both programs: unit pairs that both read
# the same way, with numbers that differ from line to line.
pairs=(
  "mile km" "km mile" "lb kg" "kg lb" "ft m" "m ft" "inch cm" "cm inch"
  "oz g" "g oz" "yard m" "acre m2" "liter gallon" "gallon liter" "mph kph" "kph mph"
  "hour minute" "day second" "psi Pa" "kW hp"
)
awk -v n=10000 -v pairs="${pairs[*]}" -v queries="$out/queries.txt" -v have="$out/units.txt" '
  BEGIN {
    count = split(pairs, word, " ") / 2
    for (i = 0; i < n; i++) {
      p = i % count
      from = word[2 * p + 1]; to = word[2 * p + 2]
      number = sprintf("%.3f", (i * 7919) % 100000 / 100 + 0.125)
      print number " " from " to " to > queries
      print number " " from "\n" to > have
    }
  }'

# Both must understand every line: the same number of answer lines, no errors.
"$cli" --batch < "$out/queries.txt" > "$out/quorvel.out"
units -t < "$out/units.txt" > "$out/units.out"
[ "$(wc -l < "$out/quorvel.out")" = 10000 ] && [ "$(wc -l < "$out/units.out")" = 10000 ] \
  || { echo "the two programs did not answer 10,000 lines each"; exit 1; }
! grep -q '^error' "$out/quorvel.out" || { grep -m3 '^error' "$out/quorvel.out"; exit 1; }

echo "== batch of 10,000 conversions"
hyperfine --warmup 3 --runs 20 --export-json "$out/batch.json" \
  -n quorvel-cli "'$cli' --batch < '$out/queries.txt' > /dev/null" \
  -n quorvel-cli-json "'$cli' --batch --json < '$out/queries.txt' > /dev/null" \
  -n units "units -t < '$out/units.txt' > /dev/null"

echo "== one conversion"
hyperfine -N --warmup 50 --runs 1000 --export-json "$out/single.json" \
  -n true /bin/true \
  -n quorvel-cli-query "'$cli' 10 mile to km" \
  -n quorvel-cli-options "'$cli' --category 'Distance and Length' --from 'mile [british & us]' --to 'kilometer [metric]' 10" \
  -n units "units -t '10 mile' km"

python3 - "$out" <<'EOF'
import json, sys
out = sys.argv[1]
def medians(name):
    with open(f"{out}/{name}.json") as f:
        return {r["command"]: r["median"] for r in json.load(f)["results"]}
b = medians("batch")
q, u = b["quorvel-cli"], b["units"]
j = b["quorvel-cli-json"]
print(f"batch: quorvel-cli {q * 1000:.1f} ms = {10000 / q:,.0f} queries/s; "
      f"units {u * 1000:.1f} ms = {10000 / u:,.0f} queries/s; ratio {u / q:.1f}x")
print(f"batch --json: quorvel-cli {j * 1000:.1f} ms = {10000 / j:,.0f} queries/s")
s = medians("single")
t = s["true"]
for name in ("quorvel-cli-query", "quorvel-cli-options"):
    m = s[name]
    print(f"single, {name}: {m * 1000:.2f} ms = {m / t:.2f} x /bin/true ({t * 1000:.2f} ms), "
          f"units {s['units'] * 1000:.2f} ms = {s['units'] / m:.1f} x slower")
EOF
