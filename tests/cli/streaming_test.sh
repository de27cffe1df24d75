#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --batch as a filter: each answer comes while the producer still holds the
# pipe open, as a coprocess or a slow producer needs.
set -uo pipefail
cli=$1
coproc CONVERT { "$cli" --batch; }
to=${CONVERT[1]}
from=${CONVERT[0]}
pid=$CONVERT_PID
ask() {  # ask LINE EXPECTED-PATTERN
    echo "$1" >&"$to"
    local answer
    if ! IFS= read -r -t 10 answer <&"$from"; then
        echo "no answer to \"$1\" within 10 s"
        exit 1
    fi
    [[ "$answer" == $2 ]] || { echo "\"$1\" answered \"$answer\""; exit 1; }
}
ask "1 m to ft" "1 meter = 3.28083989501312 foot"
ask "# a comment" "# a comment"
ask "2 m to kg" "error:*"
exec {to}>&-
wait "$pid"
status=$?
[ "$status" -eq 1 ] || { echo "exit status $status after a refused line, not 1"; exit 1; }
echo "each line answered at once"
