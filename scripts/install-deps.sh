#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, and generates the
# comma-decimal locale that the locale tests switch to. Run as root; safe to
# run again (it only calls apt-get when something is missing). Packages named
# as arguments are installed as well (the packaging scripts' tools).
set -euo pipefail

packages=(
  cmake g++ make
  libgtest-dev libgmock-dev libbenchmark-dev
  locales
  qt6-base-dev libjpeg-dev libreadline-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-inconsolata
  xvfb xauth desktop-file-utils
  openbox xdotool wmctrl at-spi2-core dbus-x11 python3-pyatspi
  groff-base python3 python3-jsonschema jq zsh fish hyperfine units
  clang libclang-rt-14-dev clang-format
  dbus libglib2.0-bin python3-gi python3-dbus libkf5runner-dev
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # A fresh machine may have empty package lists.
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests prove that numbers never follow the user's decimal comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
