#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: the README's test command.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# CI sets QUORVEL_WERROR=ON so that any compiler warning fails the build.
cmake --preset dev -DQUORVEL_WERROR="${QUORVEL_WERROR:-OFF}"
cmake --build --preset dev -j"$(nproc)"
ctest --preset dev -E 'SoakTest'
# The random-use soak, with its action counts in the output.
ctest --preset dev -R 'SoakTest' --verbose 2>&1 | grep -E 'soak seed|tests passed|tests failed|Failure|Which is|seed [0-9]+, action'
# The page, built to WebAssembly and tested in headless chromium against the
# quorvel-cli just built.
bash scripts/web-test.sh
