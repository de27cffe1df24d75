#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that a desktop finds
# Quorvel there: both programs, a valid .desktop entry, its icon, the
# AppStream metainfo that software centres read, the window's manual page.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
app_id=com.example.quorvel
desktop=$prefix/share/applications/$app_id.desktop
for file in bin/quorvel bin/quorvel-cli share/applications/$app_id.desktop \
            share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/quorvel.svg \
            share/man/man1/quorvel-cli.1 share/man/man1/quorvel.1 \
            share/bash-completion/completions/quorvel-cli \
            share/zsh/vendor-completions/_quorvel-cli \
            share/fish/vendor_completions.d/quorvel-cli.fish \
            share/quorvel/quorvel-cli.schema.json; do
  [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
[ -x "$prefix/bin/quorvel" ] && [ -x "$prefix/bin/quorvel-cli" ]
desktop-file-validate "$desktop"
grep -q '^Exec=quorvel$' "$desktop"
grep -q '^Icon=quorvel$' "$desktop"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null
fi
"$prefix/bin/quorvel-cli" --category "Distance and Length" --from "mile [british & us]" --to "kilometer [metric]" 1 \
  | grep -qx '1 mile = 1.609344 kilometer'
# The installed program's --json, every form, against the installed schema.
python3 "$(dirname "$0")/cli/json_schema_test.py" "$prefix/bin/quorvel-cli" \
  "$prefix/share/quorvel/quorvel-cli.schema.json" >/dev/null
# The installed completion asks the installed program for names.
PATH="$prefix/bin:$PATH" bash -c '
  source "$1/share/bash-completion/completions/quorvel-cli"
  COMP_WORDS=(quorvel-cli --category Fuel); COMP_CWORD=2; _quorvel_cli
  [ "${COMPREPLY[*]}" = "Fuel\\ Economy" ]' _ "$prefix" || { echo "installed bash completion offers no names"; exit 1; }
echo "installed layout is complete"
