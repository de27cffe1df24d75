#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every example that --help and the man page give runs as written and does
# what it says: it succeeds and prints something, and where the text says
# 'prints "..."' it prints exactly that. $1: the build's cli/ folder.
set -uo pipefail
cli_dir=$1
export PATH="$cli_dir:$PATH"
failures=0
while IFS=$'\t' read -r command meaning; do
    out=$(bash -c "$command" 2>/dev/null)
    status=$?
    if [ "$status" != 0 ] || [ -z "$out" ]; then
        echo "FAIL: $command: exit $status, output '${out:0:80}'"
        failures=$((failures + 1))
        continue
    fi
    if [[ $meaning =~ prints\ \"(.*)\" ]] && [ "$out" != "${BASH_REMATCH[1]}" ]; then
        echo "FAIL: $command"
        echo "  says:   ${BASH_REMATCH[1]}"
        echo "  prints: $out"
        failures=$((failures + 1))
    fi
done < <("$cli_dir/quorvel-cli-docs" examples 0)
[ "$failures" = 0 ] && echo "every example does what it says"
exit "$failures"
