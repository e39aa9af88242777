#!/usr/bin/env bash
# Builds the Debian package in build/package and checks it with lintian.
# Usage: tools/package.sh   (the .deb lands in build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh none
build=build/package
# Debian's own compiler and linker flags, with every hardening option.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset release -B "$build" -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      -DKWISLARO_BENCHMARKS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
      -DKWISLARO_WERROR="${KWISLARO_WERROR:-OFF}" >/dev/null
cmake --build "$build" --target kwislaro-installed-files -j "$(nproc)"
(cd "$build" && rm -f ./*.deb && cpack -G DEB >/dev/null)
deb="$(ls "$build"/*.deb)"
echo "$deb"
# Errors fail the build; warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb"
