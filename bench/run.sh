#!/usr/bin/env bash
# Installs what is missing, builds KORVIX's benchmarks in their own folder and prints one table:
# start-up to the first maximised frame (offscreen, and in Xvfb with openbox), a scroll step, a
# find and peak memory, each beside a bare Qt baseline measured by turns in the same run.
#   bench/run.sh [Google Benchmark flags, e.g. --benchmark_filter=scroll]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench

scripts/setup.sh --test
mkdir -p "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVIX_TESTS=OFF -DKORVIX_BENCH=ON > "$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" --target korvix-bench

args=()
if command -v Xvfb > /dev/null && command -v openbox > /dev/null; then
    scratch=$(mktemp -d)
    # Xvfb picks a free display and tells it; openbox tells when it is ready to maximise windows.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$scratch/display" 2> "$scratch/xvfb.log" &
    xvfb=$!
    trap 'kill $xvfb ${wm:-} 2> /dev/null; rm -rf "$scratch"' EXIT
    for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
    display=":$(cat "$scratch/display")"
    DISPLAY=$display openbox --startup "touch $scratch/ready" > "$scratch/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 100); do [ -e "$scratch/ready" ] && break; sleep 0.05; done
    [ -e "$scratch/ready" ] && args+=("--x11-display=$display") || echo "openbox did not start: start-up measured offscreen only" >&2
else
    echo "no Xvfb or openbox: start-up measured offscreen only" >&2
fi
"$build/bench/korvix-bench" "${args[@]}" "$@"
