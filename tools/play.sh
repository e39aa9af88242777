#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on the bundled example quiz.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh dev
exec build/dev/kwislaro "/D$(pwd)/examples/beispiel-quiz.txt" "$@"
