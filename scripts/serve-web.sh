#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page and serves build/web/ on http://127.0.0.1:${PORT:-8000}/ (Ctrl+C stops it).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web
cmake --build --preset web -j"$(nproc)"
echo "Quorvel on http://127.0.0.1:${PORT:-8000}/"
exec python3 -m http.server "${PORT:-8000}" --bind 127.0.0.1 --directory build/web
