#!/usr/bin/env bash
# Memory: plays the game headless with the built-in test player for about N rounds (13,000 frames each, about
# the length of an autoplayed round) on a fresh store and reports the process's peak resident memory and the
# rounds it played.
#   scripts/memory.sh [N]   (default 10; uses the release build, building it when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-10}"
game=build/release/coinmerge
[[ -x "$game" ]] || scripts/build.sh release
store="$(mktemp -d)"
trap 'rm -rf "$store"' EXIT

/usr/bin/time -f '%M' -o "$store/peak" \
    "$game" --headless --autoplay --seed 1 --frames "$((rounds * 13000))" --data-dir "$store" >/dev/null 2>&1
played="$("$game" --check-store --data-dir "$store" 2>/dev/null | sed -n 's/.*AttemptCount=\([0-9]*\).*/\1/p')"
echo "rounds played: $played, peak resident memory: $(($(cat "$store/peak") / 1024)) MiB"
