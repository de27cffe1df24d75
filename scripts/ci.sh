#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Everything CI checks: the formatting, the README's test command, the Debian
# package (built, linted, installed and removed), the arm64 cross build with
# every test under qemu-aarch64 and quorvel-cli's output compared byte for
# byte with x86-64's, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (with a shorter soak), then each fuzz target for
# a bounded time. Every build treats compiler warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh

export QUORVEL_WERROR=ON
bash scripts/test.sh

echo "== Debian package"
bash scripts/package-check.sh

echo "== arm64: cross-built, every test under qemu-aarch64, the same bytes as x86-64"
cmake --preset arm64 -DQUORVEL_WERROR=ON
cmake --build --preset arm64 -j2
ctest --preset arm64
bash scripts/compare-arm64.sh

echo "== sanitizer build (ASan + UBSan)"
cmake --preset asan -DQUORVEL_WERROR=ON
cmake --build --preset asan -j2
ctest --preset asan -E 'SoakTest'
ctest --preset asan -R 'SoakTest' --verbose 2>&1 | grep -E 'soak seed|tests passed|tests failed|Failure|Which is|seed [0-9]+, action|ERROR|runtime error'

echo "== fuzzing (libFuzzer, ASan + UBSan), about a minute per target"
cmake --preset fuzz -DQUORVEL_WERROR=ON
cmake --build --preset fuzz -j2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/version" "$work/number" "$work/query"
build/fuzz/about/make_version_block build/fuzz/about/version.desc "$work/version/program.bin"
cp fuzz/corpus/number/* "$work/number/"
cp fuzz/corpus/query/* "$work/query/"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build/fuzz/fuzz/version_block_fuzz -max_total_time=60 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/version" 2>&1 | grep -E '^(Done|stat::|==)' || true
build/fuzz/fuzz/number_format_fuzz -max_total_time=60 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/number" 2>&1 | grep -E '^(Done|stat::|==)' || true
build/fuzz/fuzz/query_fuzz -max_total_time=60 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/query" 2>&1 | grep -E '^(Done|stat::|==)' || true
if ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* >/dev/null 2>&1; then
  echo "a fuzz target failed; the input is kept in fuzz-failures/"
  mkdir -p fuzz-failures && cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* fuzz-failures/ 2>/dev/null || true
  exit 1
fi
echo "== all checks passed"
