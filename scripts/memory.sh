#!/usr/bin/env bash
# Memory: plays the game headless with the built-in test player for at least N rounds on a fresh store and
# reports the process's peak resident memory and the rounds it played. The substitute native side shows its
# ads in real time; this run points the game at a copy of the assets whose ads load and play in 0.05 s, so
# that they do not eat the frames of the rounds (13,000 frames each, a little more than an autoplayed round).
#   scripts/memory.sh [N]   (default 10; uses the release build, building it when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-10}"
game=build/release/coinmerge
[[ -x "$game" ]] || scripts/build.sh release
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/assets/streaming" "$work/store"
ln -s "$PWD/assets/data" "$work/assets/data"
sed -e 's/loadDelay=[0-9.]*/loadDelay=0.05/' -e 's/adSeconds=[0-9.]*/adSeconds=0.05/' \
    assets/streaming/KovalinthSDKConfig.txt >"$work/assets/streaming/KovalinthSDKConfig.txt"

COINMERGE_ASSETS_DIR="$work/assets" /usr/bin/time -f '%M' -o "$work/peak" \
    "$game" --headless --autoplay --seed 1 --frames "$((rounds * 13000))" --data-dir "$work/store" \
    >/dev/null 2>&1
played="$("$game" --check-store --data-dir "$work/store" 2>/dev/null | sed -n 's/.*AttemptCount=\([0-9]*\).*/\1/p')"
echo "rounds played: $played, peak resident memory: $(($(cat "$work/peak") / 1024)) MiB"
if ((played < rounds)); then
    echo "memory: fewer rounds played than the $rounds asked for" >&2
    exit 1
fi
