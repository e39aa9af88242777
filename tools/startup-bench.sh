#!/usr/bin/env bash
# Start to first flushed frame and peak memory of kwislaro /D<10000-question file> against a
# bare Qt window, over 20 alternating runs, offscreen and under Xvfb; prints the ratios.
# Both programs end with a queued std::_Exit(0) right after their first frame is flushed
# (KWISLARO_QUIT_AFTER_FIRST_FRAME), so each figure is start to first flushed frame, without
# the tearing down at exit. Last, the same bare window with one label against the bare window:
# the share of any window that draws text.
# Usage: tools/startup-bench.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
runs="${RUNS:-20}"
[ -x "$build/kwislaro" ] || { echo "no $build/kwislaro: build it first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 tools/startup_bench/question_file.py "$work/fragen.txt" 10000
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC tools/startup_bench/bare_window.cpp -o "$work/bare-window" \
    $(pkg-config --cflags --libs Qt6Widgets)
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC -DWITH_ONE_LABEL tools/startup_bench/bare_window.cpp \
    -o "$work/one-label-window" $(pkg-config --cflags --libs Qt6Widgets)

program=("$build/kwislaro" "/D$work/fragen.txt")
floor=("$work/bare-window")
text=("$work/one-label-window")
QT_QPA_PLATFORM=offscreen python3 tools/startup_bench/paired_runs.py "$runs" offscreen \
    -- "${program[@]}" -- "${floor[@]}"
xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb \
    python3 tools/startup_bench/paired_runs.py "$runs" Xvfb -- "${program[@]}" -- "${floor[@]}"
# For reference: what one word of text costs the same bare window.
QT_QPA_PLATFORM=offscreen python3 tools/startup_bench/paired_runs.py "$runs" \
    "offscreen, one label against the bare window" -- "${text[@]}" -- "${floor[@]}"
xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb \
    python3 tools/startup_bench/paired_runs.py "$runs" "Xvfb, one label against the bare window" \
    -- "${text[@]}" -- "${floor[@]}"
