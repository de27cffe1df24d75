#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the arm64 cross build needs from Debian: the cross compiler, qemu's
# user-mode emulator to run what it builds, and the arm64 libraries the
# program and its tests link (Debian multiarch). Installs what is missing when
# run as root (after apt-get update, as a fresh machine's lists may be empty);
# otherwise names what is missing and fails. The arm64 preset runs it at
# configure time.
set -euo pipefail

packages=(
  g++-aarch64-linux-gnu qemu-user
  libreadline-dev:arm64 libncurses-dev:arm64 libgtest-dev:arm64 libbenchmark-dev:arm64
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "the arm64 build needs: ${missing[*]}" >&2
  echo "install them as root (dpkg --add-architecture arm64; apt-get update; apt-get install ...)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
dpkg --print-foreign-architectures | grep -qx arm64 || dpkg --add-architecture arm64
# Raising the amd64 locales package to match arm64's drops every locale
# generated with localedef, the decimal-comma one the tests use among them:
# note them first and generate again whatever the upgrade took.
before=$(locale -a 2>/dev/null | grep -i '\.utf-\?8$' | grep -v -i '^c\.' || true)
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
for l in $before; do
  locale -a 2>/dev/null | grep -qx "$l" && continue
  localedef -i "${l%%.*}" -c -f UTF-8 "${l%%.*}.UTF-8" || true
done
