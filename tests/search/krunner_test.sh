#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into the prefix the KRunner test was built to read its
# plugin file from, then runs the test on a private session bus whose only
# data folder is that prefix's: the bus starts quorvel-search from the
# installed service file.
# Usage: krunner_test.sh BUILD_DIR PREFIX TEST_PROGRAM
set -euo pipefail
build=$1 prefix=$2 test_program=$3
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# KRunner keeps its settings and history under the home folder.
env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" LANG=en_US.UTF-8 \
  XDG_DATA_DIRS="$prefix/share" \
  dbus-run-session -- "$test_program"
