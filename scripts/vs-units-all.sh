#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every everyday corpus against GNU units, each under the reader it was
# written for, in parallel; prints a summary line per run and every line
# that is not RIGHT, and exits 1 when a line came out WRONG (or a refusal
# was answered). Needs the workplace's vs-units (../shared/tools) and the
# Debian package `units`.
#   bash scripts/vs-units-all.sh [CLI]     (default build/dev/cli/quorvel-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/dev/cli/quorvel-cli}
tool=${VS_UNITS:-../shared/tools/vs-units}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
runs=()
for f in tests/query/everyday/*.tsv; do
  name=$(basename "$f" .tsv)
  case "$name" in
    *_de) locales="de_DE.UTF-8" ;;
    *_gb | british | fresh_british) locales="en_GB.UTF-8" ;;
    *_us | more | fresh | force_frequency | fractions | lists_sums | substances_named) locales="en_US.UTF-8" ;;
    words_around) locales="en_US.UTF-8 en_GB.UTF-8 de_DE.UTF-8" ;;
    *) locales="en_US.UTF-8 en_GB.UTF-8" ;;  # written for both readers
  esac
  for l in $locales; do runs+=("$f $l"); done
done
printf '%s\n' "${runs[@]}" | xargs -P "$(nproc)" -L 1 bash -c \
  '"$0" "$1" --cli "'"$cli"'" --locale "$2" > "'"$out"'/$(basename "$1" .tsv).$2.txt" 2>&1 || true' "$tool"
status=0
for r in "$out"/*.txt; do
  run=$(basename "$r" .txt)
  echo "$run: $(tail -n 1 "$r")"
  grep -v '^right ' "$r" | sed 's/^/    /' || true
  if tail -n 1 "$r" | grep -qv ' wrong 0 .*answered-a-refusal 0$'; then status=1; fi
done
exit $status
