#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The generated man pages format without a single groff warning. $1: the
# build's cli/ folder.
set -euo pipefail
for page in "$1/quorvel-cli.1" "$1/quorvel.1" "$1/quorvel-search.1"; do
    warnings=$(groff -man -ww -z "$page" 2>&1)
    if [ -n "$warnings" ]; then
        echo "$page:"
        echo "$warnings"
        exit 1
    fi
done
echo "man pages: no warnings"
