#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; ends with CTest's summary.
# Usage: tools/test.sh [PRESET]   (dev or asan)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
bash tools/setup.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
