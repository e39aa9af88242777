#!/usr/bin/env bash
# The class mode in a real browser: 30 headless Chromium pages against the program offscreen,
# all on loopback (tools/browser_test/). Needs a dev build (tools/test.sh dev makes one);
# installs Chromium and the pinned playwright-core when they are missing.
# Usage: tools/browser-test.sh [SCREENSHOT_FOLDER]   (pictures for docs/, when given)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh none
cmake --build --preset dev --target kwislaro-class-drill >/dev/null
cd tools/browser_test
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund >/dev/null
if [ -n "${1:-}" ]; then
    mkdir -p "$1"
    export KWISLARO_SCREENSHOTS="$(cd "$1" && pwd)"
fi
node --test class_mode.test.mjs
