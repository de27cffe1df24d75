#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvel (optimised) and starts the window. Without a display the
# program says so and exits; run it under xvfb-run then, or use quorvel-cli
# (scripts/run-cli.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh >&2
cmake --preset release >&2
cmake --build --preset release -j"$(nproc)" --target quorvel >&2
exec build/release/app/quorvel "$@"
