#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Everything CI checks: the formatting, the README's test command, the Debian
# package (built, linted, installed and removed), the arm64 cross build with
# every test under qemu-aarch64 and quorvel-cli's output compared byte for
# byte with x86-64's, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (with a shorter soak), then each fuzz target for
# a bounded number of runs (scripts/fuzz.sh). Every build treats compiler
# warnings as errors.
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
cmake --build --preset arm64 -j"$(nproc)"
ctest --preset arm64
bash scripts/compare-arm64.sh

echo "== sanitizer build (ASan + UBSan)"
cmake --preset asan -DQUORVEL_WERROR=ON
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -E 'SoakTest'
ctest --preset asan -R 'SoakTest' --verbose 2>&1 | grep -E 'soak seed|tests passed|tests failed|Failure|Which is|seed [0-9]+, action|ERROR|runtime error'

echo "== fuzzing (libFuzzer, ASan + UBSan), 100,000 runs of each target"
bash scripts/fuzz.sh 100000
echo "== all checks passed"
