#!/usr/bin/env bash
# Start time: runs the game N times with a fresh data folder and reports, in milliseconds, the time from
# starting the process to the main scene built (its first frame follows), each run and their median.
#   scripts/start-time.sh [N] [--window]   (default 5 runs, headless; --window opens a window on $DISPLAY;
#                                           uses the release build, building it when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
mode=(--headless)
[[ "${2:-}" == --window ]] && mode=()
game=build/release/coinmerge
[[ -x "$game" ]] || scripts/build.sh release
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

times=()
for ((run = 1; run <= runs; run++)); do
    rm -rf "$work/data" "$work/log"
    mkfifo "$work/log"
    start="$(date +%s%N)"
    "$game" "${mode[@]}" --frames 100000000 --data-dir "$work/data" >"$work/log" 2>&1 &
    pid=$!
    built=""
    while read -r line; do
        if [[ "$line" == *'scene "Main" built'* ]]; then
            built="$(date +%s%N)"
            break
        fi
    done <"$work/log"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n "$built" ]] || { echo "start-time: run $run ended before the main scene was built" >&2; exit 1; }
    times+=("$(((built - start) / 1000000))")
    echo "run $run: ${times[-1]} ms"
done
median="$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
echo "median of $runs: $median ms"
