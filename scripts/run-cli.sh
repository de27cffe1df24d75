#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the command-line converter (optimised) and runs it with the given
# arguments; without arguments it prints its help.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh >&2
cmake --preset release >&2
cmake --build --preset release -j"$(nproc)" --target quorvel-cli >&2
if [ $# -eq 0 ]; then set -- --help; fi
exec build/release/cli/quorvel-cli "$@"
