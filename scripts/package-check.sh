#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks it as a user's machine meets it: its
# contents, lintian, the desktop entry and AppStream file, both programs run
# from the unpacked package, then (as root) a real install with apt, both
# programs from /usr/bin and the menu entry's command, and a removal that
# leaves no file behind.
set -euo pipefail
cd "$(dirname "$0")/.."

# Whether quorvel-cli's manual page and bash, zsh and fish completions must be
# in the package (1), or are only reported when they are there (0).
expect_cli_docs=1

app_id=com.example.quorvel

fail() {
  echo "package check: $*" >&2
  exit 1
}

bash scripts/install-deps.sh dpkg-dev file lintian appstream desktop-file-utils binutils dbus \
  libglib2.0-bin >&2
deb=$(bash scripts/package.sh | tail -n 1)
deb=$(realpath "$deb")
echo "== checking $deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/run"
export XDG_RUNTIME_DIR="$scratch/run"

version=$(dpkg-deb -f "$deb" Version)
[ "$(dpkg-deb -f "$deb" Package)" = quorvel ] || fail "the package is not named quorvel"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libjpeg62-turbo libc6 qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra \
           fonts-inconsolata; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

echo "== contents"
dpkg-deb --contents "$deb" >"$scratch/contents"
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' "$scratch/contents" ||
  fail "files not owned by root"
# Regular files and links, without the leading "./".
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$scratch/contents" >"$scratch/files"
required=(
  usr/bin/quorvel
  usr/bin/quorvel-cli
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/icons/hicolor/scalable/apps/quorvel.svg
  usr/share/man/man1/quorvel.1.gz
  usr/share/doc/quorvel/copyright
  usr/share/doc/quorvel/changelog.gz
  usr/share/lintian/overrides/quorvel
  usr/share/quorvel/quorvel-cli.schema.json
  usr/libexec/quorvel-search
  usr/share/man/man1/quorvel-search.1.gz
  "usr/share/dbus-1/services/$app_id.SearchProvider.service"
  "usr/share/gnome-shell/search-providers/$app_id.ini"
  "usr/share/krunner/dbusplugins/$app_id.desktop"
)
cli_docs=(
  'usr/share/man/man1/quorvel-cli\.1\.gz'
  'usr/share/bash-completion/completions/quorvel-cli'
  'usr/share/zsh/[^/]+/_quorvel-cli'
  'usr/share/fish/[^/]+/quorvel-cli\.fish'
)
for file in "${required[@]}"; do
  grep -qxF "$file" "$scratch/files" || fail "missing from the package: $file"
done
for pattern in "${cli_docs[@]}"; do
  if grep -qxE "$pattern" "$scratch/files"; then
    echo "has $(grep -xE "$pattern" "$scratch/files")"
  elif [ "$expect_cli_docs" = 1 ]; then
    fail "missing from the package: $pattern"
  else
    echo "not (yet) in the package: $pattern"
  fi
done
# Anything else (a test or benchmark program, a library, a build file) does
# not belong in the package.
allowed=$(printf '%s\n' "${required[@]}" | sed 's/[.]/\\./g'; printf '%s\n' "${cli_docs[@]}")
unexpected=$(grep -vxE -f <(echo "$allowed") "$scratch/files" || true)
[ -z "$unexpected" ] || fail "unexpected files in the package:
$unexpected"

echo "== lintian"
# Warnings kept on purpose, each with its reason in the README.
kept_warnings=()
[ "$expect_cli_docs" = 1 ] || kept_warnings+=("no-manual-page [usr/bin/quorvel-cli]")
lintian "$deb" 2>&1 | grep -v 'running with root privileges' >"$scratch/lintian" || true
cat "$scratch/lintian"
while read -r kind _ tag; do
  case "$kind" in
    E:) fail "lintian error: $tag" ;;
    W:)
      kept=0
      for k in "${kept_warnings[@]}"; do [ "$tag" = "$k" ] && kept=1; done
      [ "$kept" = 1 ] || fail "lintian warning not listed in the README: $tag"
      ;;
  esac
done <"$scratch/lintian"

echo "== unpacked"
root="$scratch/root"
dpkg -x "$deb" "$root"
for program in "$root/usr/bin/quorvel" "$root/usr/bin/quorvel-cli" "$root/usr/libexec/quorvel-search"; do
  ! readelf -d "$program" | grep -Eq 'RPATH|RUNPATH' || fail "$program carries an RPATH"
  file "$program" | grep -q ', stripped' || fail "$program is not stripped"
done
if grep -rlF "$PWD" "$root"; then fail "files above name the build tree"; fi
desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$desktop"
desktop-file-validate "$root/usr/share/krunner/dbusplugins/$app_id.desktop"
appstreamcli validate --no-net "$metainfo"
grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metainfo id is not $app_id"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
# The desktop's search: the bus starts the installed program, GNOME Shell
# shows the installed desktop entry's name and icon above the results.
grep -qx "Exec=/usr/libexec/quorvel-search" "$root/usr/share/dbus-1/services/$app_id.SearchProvider.service" ||
  fail "the D-Bus service file does not start /usr/libexec/quorvel-search"
grep -qx "DesktopId=$app_id.desktop" "$root/usr/share/gnome-shell/search-providers/$app_id.ini" ||
  fail "the GNOME Shell search provider does not name $app_id.desktop"
grep -qF "<dbus type=\"user\">$app_id.SearchProvider</dbus>" "$metainfo" ||
  fail "the metainfo does not name the search provider's bus name"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -e "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon named $icon"

# One version everywhere: the package, the newest release in the metainfo and
# the changelog, and the version block inside the window.
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "metainfo's newest release is $release, the package is $version"
logged=$(zcat "$root/usr/share/doc/quorvel/changelog.gz" | head -n 1 | sed -n 's/^quorvel (\([^)]*\)).*/\1/p')
[ "$logged" = "$version" ] || fail "the changelog's newest entry is $logged, the package is $version"
quad=$version
while [ "$(tr -cd . <<<"$quad" | wc -c)" -lt 3 ]; do quad=$quad.0; done
# The version block holds its strings as UTF-16: each character, then a 0 byte.
utf16=$(sed -e 's/[^.]/&\\x00/g' -e 's/[.]/\\.\\x00/g' <<<"$quad")
LC_ALL=C grep -qaP "$utf16" "$root/usr/bin/quorvel" || fail "the window's version block does not say $quad"

# The converter answers; the window starts (offscreen) and is still running
# after a few seconds, then quits on SIGTERM.
check_cli() {
  local answer
  answer=$("$@" --category "Distance and Length" --from "mile [british & us]" --to "kilometer [metric]" 10)
  [ "$answer" = "10 mile = 16.09344 kilometer" ] || fail "$1 answered: $answer"
  echo "$1 converts"
}
check_window() {
  local log="$scratch/window.log" pid status=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$@" >"$log" 2>&1 &
  pid=$!
  sleep 3
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || status=$?
    cat "$log" >&2
    fail "the window ($*) quit by itself with status $status"
  fi
  kill -TERM "$pid"
  wait "$pid" || status=$?
  [ "$status" = 143 ] || { cat "$log" >&2; fail "the window ($*) ended with status $status on SIGTERM"; }
  echo "$* starts and runs"
}
check_cli "$root/usr/bin/quorvel-cli"
check_window "$root/usr/bin/quorvel"

echo "== installed with apt"
if [ "$(id -u)" != 0 ]; then
  echo "not root: the install with apt is left out"
  echo "== package checks passed"
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
# The package's dependencies come from the archive; a fresh machine may have
# empty package lists.
apt-get install -y --simulate "$deb" >/dev/null 2>&1 || apt-get update
apt-get install -y -q "$deb"
dpkg -L quorvel | grep -vx '/\.' >"$scratch/installed"
[ "$(command -v quorvel-cli)" = /usr/bin/quorvel-cli ] || fail "quorvel-cli is not found as /usr/bin/quorvel-cli"
[ "$(command -v quorvel)" = /usr/bin/quorvel ] || fail "quorvel is not found as /usr/bin/quorvel"
check_cli quorvel-cli
check_window quorvel
# The desktop's search, on a private session bus that starts the installed
# service from its file.
answer=$(env -u DBUS_SESSION_BUS_ADDRESS XDG_DATA_DIRS=/usr/share dbus-run-session -- \
  gdbus call --session --dest "$app_id.SearchProvider" --object-path /com/example/quorvel/SearchProvider \
  --method org.kde.krunner1.Match "10 mi to km" 2>/dev/null)
grep -qF "'10 mile = 16.09344 kilometer'" <<<"$answer" || fail "the installed search service answered: $answer"
echo "the bus starts quorvel-search, and it answers"
# What the desktop runs when the menu entry is chosen.
read -r -a menu_command <<<"$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop")"
check_window "${menu_command[@]}"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null

apt-get remove -y -q quorvel
! dpkg-query -W -f='${Status}\n' quorvel 2>/dev/null | grep -q 'install ok installed' ||
  fail "quorvel is still installed"
left=()
while read -r path; do
  if [ -L "$path" ] || [ -f "$path" ]; then
    left+=("$path")
  elif [ -d "$path" ] && [ -z "$(ls -A "$path")" ] && ! dpkg -S "$path" >/dev/null 2>&1; then
    left+=("$path")
  fi
done <"$scratch/installed"
[ ${#left[@]} -eq 0 ] || fail "left behind after removal: ${left[*]}"
echo "removed without a trace ($(wc -l <"$scratch/installed") paths checked)"
echo "== package checks passed"
