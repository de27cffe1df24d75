#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page (the web preset; configuring installs what it needs) and
# runs its tests in Debian's headless chromium, against the dev build's
# quorvel-cli as the record. puppeteer-core comes from npm at the version
# tests/web/package.json names; it downloads no browser. Screenshots are left
# in build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset web
cmake --build --preset web -j"$(nproc)"
if [ ! -x build/dev/cli/quorvel-cli ]; then
  cmake --preset dev
  cmake --build --preset dev --target quorvel-cli -j"$(nproc)"
fi
(cd tests/web && npm install --no-package-lock --no-audit --no-fund --ignore-scripts --loglevel=error)
node --test --test-concurrency=1 tests/web/page_test.mjs
