#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the web build and its tests need from Debian: emscripten (with its
# bundled, prebuilt libraries: it works offline), Node for emscripten's own
# tools and the build-time helper it runs, and chromium for the page's tests.
# Installs what is missing when run as root (after apt-get update, as a fresh
# machine's lists may be empty); otherwise names what is missing and fails.
# The web preset runs it at configure time.
set -euo pipefail

packages=(emscripten nodejs npm chromium fonts-dejavu-core)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
# Node may come from elsewhere than Debian's package: a working node and npm do.
have() {
  case "$1" in
    nodejs) command -v node >/dev/null ;;
    npm) command -v npm >/dev/null ;;
    *) installed "$1" ;;
  esac
}

missing=()
for p in "${packages[@]}"; do
  have "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "the web build needs: ${missing[*]}" >&2
  echo "install them as root (apt-get update; apt-get install ${missing[*]})" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
