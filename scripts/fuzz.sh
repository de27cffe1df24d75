#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (the "fuzz" preset: clang, ASan + UBSan) and
# runs each for a fixed number of runs (100,000, or the first argument) from
# its corpus: bounded, and the same amount of fuzzing on any machine (about
# three minutes of running on two cores). A finding fails the script, named:
# the target, the file it is kept in under fuzz-failures/ and its bytes
# escaped, after the target's own report.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-100000}
# A fixed seed makes the bounded run the same on every machine, so a CI run
# fails only for a change; QUORVEL_FUZZ_SEED=0 lets libFuzzer pick one, for
# longer hunts.
seed=${QUORVEL_FUZZ_SEED:-1}

cmake --preset fuzz -DQUORVEL_WERROR="${QUORVEL_WERROR:-OFF}"
cmake --build --preset fuzz -j"$(nproc)" --target version_block_fuzz number_format_fuzz query_fuzz \
  make_version_block

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/version_block_fuzz" "$work/number_format_fuzz" "$work/query_fuzz"
build/fuzz/about/make_version_block build/fuzz/about/version.desc \
  "$work/version_block_fuzz/program.bin"
cp fuzz/corpus/number/* "$work/number_format_fuzz/"
cp fuzz/corpus/query/* "$work/query_fuzz/"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

failed=0
for target in version_block_fuzz number_format_fuzz query_fuzz; do
  echo "-- $target, $runs runs"
  status=0
  build/fuzz/fuzz/$target -runs="$runs" -seed="$seed" -print_final_stats=1 \
    -artifact_prefix="$work/$target-" "$work/$target" >"$work/$target.log" 2>&1 || status=$?
  grep -E '^(Done|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))|Seed:' \
    "$work/$target.log" || true
  found=$(find "$work" -maxdepth 1 -name "$target-*" -type f | sort)
  if [ "$status" -ne 0 ] || [ -n "$found" ]; then
    failed=1
    echo "$target FAILED (exit $status):"
    # The target's own words: the property broken or the sanitizer's report.
    grep -E 'property broken|^==[0-9]+==|^SUMMARY|runtime error' "$work/$target.log" | head -20 || true
    mkdir -p fuzz-failures
    for f in $found; do
      kept=fuzz-failures/$(basename "$f")
      cp "$f" "$kept"
      echo "  input kept in $kept: $(python3 -c 'import sys; print(repr(open(sys.argv[1], "rb").read()))' "$f")"
    done
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "a fuzz target failed; rerun one input with build/fuzz/fuzz/TARGET FILE"
  exit 1
fi
