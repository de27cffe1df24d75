#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Calls the generated bash completion function as bash would, with
# COMP_WORDS and COMP_CWORD set, and checks COMPREPLY. $1: the build's cli/
# folder (the program and the generated completion).
set -uo pipefail
cli_dir=$1
export PATH="$cli_dir:$PATH"
# shellcheck source=/dev/null
source "$cli_dir/bash/quorvel-cli"
failures=0

# expect WORD... -- REPLY...: completing the last WORD gives exactly REPLY...
expect() {
    local -a words=() want=()
    while [[ $1 != -- ]]; do words+=("$1"); shift; done
    shift
    want=("$@")
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMPREPLY=()
    _quorvel_cli
    if [[ "${COMPREPLY[*]}" != "${want[*]}" || ${#COMPREPLY[@]} -ne ${#want[@]} ]]; then
        echo "FAIL: ${words[*]}"
        echo "  want: ${want[*]}"
        echo "  got:  ${COMPREPLY[*]}"
        failures=$((failures + 1))
    fi
}

# Options, from the option table.
expect quorvel-cli --cat -- --category
expect quorvel-cli --e -- --each-substance --explain
expect quorvel-cli --category Area --pre -- --precision
# Fixed choices.
expect quorvel-cli --format '' -- auto scientific fixed
expect quorvel-cli --list s -- subcategories substances
# Names from the program itself, quoted for the shell.
expect quorvel-cli --category Fu -- 'Fuel\ Economy'
expect quorvel-cli --category = Te -- Temperature
# An already typed --category narrows the units, quoted or escaped.
expect quorvel-cli --category '"Mass and Weight"' --from 'pound\ \[t' -- 'pound\ \[troy\]'
expect quorvel-cli --category 'Mass\ and\ Weight' --subcategory Troy --to 'pe' -- 'pennyweight\ \[troy\]'
expect quorvel-cli --category Cooking --substance allsp -- allspice
expect quorvel-cli --category Cooking --from '"cup' -- 'cup [european]' 'cup [u.s. & british]'
# Without a category, every unit.
expect quorvel-cli --to 'kilometer\ \[me' -- 'kilometer\ \[metric\]'
# Free text after a query word: nothing to offer.
expect quorvel-cli --find '' --

if ((failures > 0)); then
    echo "$failures completion check(s) failed"
    exit 1
fi
echo "bash completion: all checks passed"
