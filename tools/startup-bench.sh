#!/usr/bin/env bash
# Start to first flushed frame and peak memory of kwislaro /D<10000-question file> against
# its floor, a bare Qt window of the same size that draws one label over the game's
# background picture, and against a bare Qt window; over 20 alternating runs, under Xvfb and
# offscreen; prints the ratios. Every program measured is ended by a preloaded hook right
# after its first frame is flushed (startup_bench/first_frame_exit.cpp), so each figure is
# start to first flushed frame, without the tearing down at exit. Last, for reference, the
# bare window with one label against the bare window: the share of any window that draws
# text.
# Usage: tools/startup-bench.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
runs="${RUNS:-20}"
[ -x "$build/kwislaro" ] || { echo "no $build/kwislaro: build it first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 tools/startup_bench/question_file.py "$work/fragen.txt" 10000
qt_widgets() { pkg-config --cflags --libs Qt6Widgets; }
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC -shared tools/startup_bench/first_frame_exit.cpp \
    -o "$work/first-frame-exit.so" $(qt_widgets)
for variant in bare-window:"" one-label-window:"-DWITH_ONE_LABEL" \
    floor-window:"-DWITH_ONE_LABEL -DWITH_BACKGROUND"; do
    # shellcheck disable=SC2046,SC2086
    g++ -std=c++20 -O2 -fPIC ${variant#*:} tools/startup_bench/bare_window.cpp \
        -o "$work/${variant%%:*}" $(qt_widgets)
done

program=("$build/kwislaro" "/D$work/fragen.txt")
floor=("$work/floor-window" "assets/background.png")
bare=("$work/bare-window")
text=("$work/one-label-window")
# Runs paired_runs.py with the hook on PLATFORM (xcb under Xvfb, or offscreen).
paired() {
    local platform="$1"
    shift
    if [ "$platform" = xcb ]; then
        xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb \
            python3 tools/startup_bench/paired_runs.py "$work/first-frame-exit.so" "$runs" "$@"
    else
        QT_QPA_PLATFORM=offscreen \
            python3 tools/startup_bench/paired_runs.py "$work/first-frame-exit.so" "$runs" "$@"
    fi
}
paired xcb "Xvfb, against the floor (one label over the background)" \
    -- "${program[@]}" -- "${floor[@]}"
paired offscreen "offscreen, against the floor" -- "${program[@]}" -- "${floor[@]}"
paired xcb "Xvfb, against the bare window" -- "${program[@]}" -- "${bare[@]}"
paired offscreen "offscreen, against the bare window" -- "${program[@]}" -- "${bare[@]}"
# For reference: what one word of text costs the bare window.
paired xcb "Xvfb, one label against the bare window" -- "${text[@]}" -- "${bare[@]}"
paired offscreen "offscreen, one label against the bare window" -- "${text[@]}" -- "${bare[@]}"
