#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quorvel-cli built for x86-64 and for arm64 (run under qemu-aarch64) must
# print the same bytes: every category in every format with its whole
# listing, numbers from everyday to both ends of the range, the everyday
# query corpora under both readers, --find, --list and --json. Compares
# standard output, standard error and the exit status of each run.
#   scripts/compare-arm64.sh [X86_CLI [ARM64_CLI]]
# (defaults build/dev/cli/quorvel-cli and build/arm64/cli/quorvel-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
x86=${1:-build/dev/cli/quorvel-cli}
arm=${2:-build/arm64/cli/quorvel-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 LC_MEASUREMENT=en_US.UTF-8

numbers=(1 0 -0 2.5 -40 100 0.1 0.3048 1609.344 1e-5 0.0001 123456789.123456789
         999999999999999.9 9.99999999999999999e14 1e18 1.5e20 6.02214076e23 18446744073709551617
         0.333333333333333333333 1.005 1e-300 1e300 4.9e-324 3.3e4000 -7.7e-4940 1e5000 .5 5.)
printf '%s\n' "${numbers[@]}" > "$work/numbers"
grep -hv '^#' tests/query/everyday/*.tsv | cut -f1 | grep -v '^$' > "$work/queries"

# One case a line: the arguments, tab-separated, then optionally a tab and
# "<FILE" for standard input.
cases=$work/cases
{
  for what in categories subcategories units substances; do
    printf -- '--list\t%s\n--list\t%s\t--json\n' "$what" "$what"
  done
  while IFS= read -r category; do
    printf -- '--list\tunits\t--category\t%s\n' "$category"
    for format in auto scientific fixed; do
      printf -- '--category\t%s\t--format\t%s\t--batch\t<%s\n' "$category" "$format" "$work/numbers"
      printf -- '--category\t%s\t--format\t%s\t--batch\t--all\t--json\t<%s\n' "$category" "$format" "$work/numbers"
      printf -- '--category\t%s\t--format\t%s\t--all\t--\t1609.344\n' "$category" "$format"
    done
    for precision in 0 3 9; do
      printf -- '--category\t%s\t--format\tfixed\t--precision\t%s\t--batch\t<%s\n' "$category" "$precision" "$work/numbers"
    done
  done < <("$x86" --list categories)
  for system in us uk metric; do
    for format in auto scientific fixed; do
      printf -- '--system\t%s\t--format\t%s\t--batch\t<%s\n' "$system" "$format" "$work/queries"
    done
    printf -- '--system\t%s\t--batch\t--json\t<%s\n' "$system" "$work/queries"
    printf -- '--system\t%s\t--batch\t--json\t--all\t<%s\n' "$system" "$work/queries"
  done
  printf -- '--precision\t1\t--batch\t<%s\n' "$work/queries"
  for query in "2 cups flour to g" "1 l to kg" "100 g to tbsp" "1 m3 to t"; do
    printf -- '--each-substance\t%s\n--each-substance\t--json\t%s\n' "$query" "$query"
  done
  for text in mile m gal cup ton kelvin btu "pound troy" psi knot xyzzy "" byte hp; do
    printf -- '--find\t%s\n--find\t%s\t--json\n' "$text" "$text"
  done
  printf -- '10\tmi\tto\tkm\n5\tft\t3\tin\tto\tcm\n1.75\tm\tto\tft\tin\n98.6\tF\tto\tC\n3.7\tinch\tto\tin\t--explain\n'
  printf -- '--category\tTemperature\t--from\tcelsius\t--to\tfahrenheit\t--\t-300\n'
  printf -- '--category\tNowhere\t1\n--format\tnone\t1\tm\tto\tft\n--precision\t12\t1\tm\tto\tft\n'
} > "$cases"

run() {  # OUTDIR PROGRAM [ITS FIRST ARGUMENTS...]
  local out=$1 n=0 line input
  shift
  local program=("$@")
  mkdir -p "$out"
  while IFS= read -r line; do
    n=$((n + 1))
    IFS=$'\t' read -r -a args <<< "$line"
    input=/dev/null
    if [[ ${#args[@]} -gt 0 && ${args[-1]} == \<* ]]; then
      input=${args[-1]#<}
      unset 'args[-1]'
    fi
    set +e
    "${program[@]}" "${args[@]}" < "$input" > "$out/$n.out" 2> "$out/$n.err"
    echo "exit $?" >> "$out/$n.err"
    set -e
  done < "$cases"
  echo "$n"
}

count=$(run "$work/x86" "$x86")
run "$work/arm64" qemu-aarch64 -L /usr/aarch64-linux-gnu "$arm" > /dev/null
lines=$(cat "$work"/x86/*.out | wc -l)
if ! diff -r "$work/x86" "$work/arm64" > "$work/diff"; then
  head -40 "$work/diff"
  echo "x86-64 and arm64 differ (case numbers are lines of the case list):"
  grep -c '^diff' "$work/diff" || true
  exit 1
fi
echo "x86-64 and arm64 print the same bytes: $count runs, $lines lines of output"
