#!/usr/bin/env bash
# Installs the Debian packages Kwislaro needs (only those missing) and builds a preset.
# Usage: tools/setup.sh [PRESET]   (default: dev; "none" installs without building)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
          qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation poppler-utils
          qt6-httpserver-dev qt6-websockets-dev libqrencode-dev chromium nodejs
          desktop-file-utils appstream lintian dpkg-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The browser test's npm; a Node.js of another origin may bring its own.
if ! command -v npm >/dev/null; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq npm >/dev/null
fi

[ "$preset" != none ] || exit 0
jobs="$(nproc)"
# CI sets KWISLARO_WERROR=ON: a warning fails its build.
cmake --preset "$preset" -DKWISLARO_WERROR="${KWISLARO_WERROR:-OFF}" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
