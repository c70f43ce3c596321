#!/usr/bin/env bash
# Reliability: plays the game headless with the built-in test player and kills it with SIGKILL at a random
# moment, N times against one store. After every kill the store must open as a restart opens it, hold a
# valid saved board, and no value that had reached the disk may have gone back.
#   scripts/kill-test.sh [N]   (default 10; uses the dev build, building it when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10}"
game=build/dev/coinmerge
[[ -x "$game" ]] || scripts/build.sh dev
store="$(mktemp -d)"
trap 'rm -rf "$store"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# value KEY FILE: the value a --check-store report gives KEY
value() { sed -n "s/^$1=//p" "$2"; }

report="$store/report"
previous="$store/previous"
"$game" --check-store --data-dir "$store" >"$previous" 2>/dev/null
for ((run = 1; run <= runs; run++)); do
    # Somewhere between a moment after start and well into play: 0.3 to 3.3 s.
    delay="$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.3 + 3.0 * r / 32767 }')"
    "$game" --headless --autoplay --frames 100000000 --data-dir "$store" --seed "$run" >"$store/log" 2>&1 &
    pid=$!
    sleep "$delay"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "kill-test: run $run ended by itself before the kill:" >&2
        tail -5 "$store/log" >&2
        exit 1
    fi
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    if ! "$game" --check-store --data-dir "$store" >"$report" 2>"$store/problems"; then
        echo "kill-test: after run $run (killed at ${delay}s) the store is not sound:" >&2
        cat "$store/problems" >&2
        exit 1
    fi
    for key in CountThrow AttemptCount Money; do
        before="$(value "$key" "$previous")"
        after="$(value "$key" "$report")"
        if awk -v a="$after" -v b="$before" 'BEGIN { exit !(a < b) }'; then
            echo "kill-test: after run $run $key went back from $before to $after" >&2
            exit 1
        fi
    done
    echo "kill-test: run $run killed at ${delay}s: $(tr '\n' ' ' <"$report")"
    cp "$report" "$previous"
done
echo "kill-test: $runs kills, the store stayed sound"
