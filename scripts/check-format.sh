#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the files, when .clang-format would change a tracked C++ file,
# or when a tracked source, script or build file lacks its licence line.
# Aligned row tables are fenced with "// clang-format off" / "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted=()
for file in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done
if ((${#unformatted[@]})); then
    echo "not formatted as .clang-format asks (clang-format -i FILE...):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "== formatting: all ${#files[@]} C++ files as .clang-format asks"

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' '*CMakeLists.txt' .ci/run)
unlicensed=()
for file in "${sources[@]}"; do
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || unlicensed+=("$file")
done
if ((${#unlicensed[@]})); then
    echo "no 'SPDX-License-Identifier: GPL-3.0-or-later' line in the first three lines:"
    printf '  %s\n' "${unlicensed[@]}"
    exit 1
fi
echo "== licence: all ${#sources[@]} sources name it"
