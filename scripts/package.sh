#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package: an optimised build of the installed programs
# with Debian's hardening flags, then CPack. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-dev: dpkg-shlibdeps works out the dependencies, dpkg-buildflags the
# flags; CPack looks for executables with file.
bash scripts/install-deps.sh dpkg-dev file >&2
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake --preset package -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build --preset package -j"$(nproc)" >&2
rm -f build/package/quorvel_*.deb
(cd build/package && cpack -G DEB >&2)
ls build/package/quorvel_*.deb
