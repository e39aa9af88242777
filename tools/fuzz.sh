#!/usr/bin/env bash
# Builds every fuzzer with clang and runs each for a while on top of its kept corpus, all at
# once. New inputs go to a scratch folder, so the kept corpus changes only by hand (see
# fuzz/README.md). Usage: tools/fuzz.sh [SECONDS]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
seconds="${1:-30}"
build=build/fuzz

missing=()
for p in clang libclang-rt-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKWISLARO_FUZZ=ON -DKWISLARO_BENCHMARKS=OFF -DKWISLARO_WERROR="${KWISLARO_WERROR:-OFF}" \
    >/dev/null
fuzzers=()
for source in fuzz/*_fuzzer.cpp; do fuzzers+=("$(basename "$source" .cpp)"); done
cmake --build "$build" -j "$(nproc)" --target "${fuzzers[@]}"

# The question readers share the question-file corpus; every other fuzzer has its own.
corpusOf() {
    case "$1" in
        question_reader_fuzzer | question_import_fuzzer) echo fuzz/corpus/question_file ;;
        *) echo "fuzz/corpus/${1%_fuzzer}" ;;
    esac
}

# Long enough to reach every reader's limits (fuzz/README.md): long lines, and XML nested
# past its limit, which a file of 100000 levels does at 700 KB.
maxLenOf() {
    case "$1" in
        learning_platform_xml_fuzzer) echo 1048576 ;;
        command_line_fuzzer) echo 65536 ;;
        *) echo 262144 ;;
    esac
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
pids=()
for fuzzer in "${fuzzers[@]}"; do
    mkdir -p "$scratch/$fuzzer"
    (cd "$scratch" && "$root/$build/$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -max_len="$(maxLenOf "$fuzzer")" \
        -artifact_prefix="$scratch/$fuzzer-" "$scratch/$fuzzer" "$root/$(corpusOf "$fuzzer")" \
        >"$scratch/$fuzzer.log" 2>&1) &
    pids+=($!)
done
failed=0
for i in "${!fuzzers[@]}"; do
    if wait "${pids[$i]}"; then
        echo "${fuzzers[$i]}: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$scratch/${fuzzers[$i]}.log" | tail -1)"
    else
        echo "${fuzzers[$i]}: FAILED"
        tail -40 "$scratch/${fuzzers[$i]}.log"
        failed=1
    fi
done
exit "$failed"
