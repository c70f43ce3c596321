#!/usr/bin/env bash
# Memory: plays the game headless with the built-in test player for at least N rounds on a fresh store and
# reports the process's peak resident memory and the rounds it played. The substitute native side answers in
# real time, so that the rounds a number of frames holds would depend on the host's speed; this run points the
# game at a copy of the assets whose substitute answers at once and fills no ad, and plays 10,000 frames plus
# 2,600 a round (an autoplayed round without ads is about 2,300 frames, the first ones longer).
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
sed -e 's/fillRate=[0-9.]*/fillRate=0/' -e 's/\(initDelay\|onlineConfigDelay\|attributionDelay\|responseDelay\)=[0-9.]*/\1=0/g' \
    assets/streaming/KovalinthSDKConfig.txt >"$work/assets/streaming/KovalinthSDKConfig.txt"

COINMERGE_ASSETS_DIR="$work/assets" /usr/bin/time -f '%M' -o "$work/peak" \
    "$game" --headless --autoplay --seed 1 --frames "$((10000 + rounds * 2600))" --data-dir "$work/store" \
    >/dev/null 2>&1
played="$("$game" --check-store --data-dir "$work/store" 2>/dev/null | sed -n 's/.*AttemptCount=\([0-9]*\).*/\1/p')"
echo "rounds played: $played, peak resident memory: $(($(cat "$work/peak") / 1024)) MiB ($(cat "$work/peak") KiB)"
if ((played < rounds)); then
    echo "memory: fewer rounds played than the $rounds asked for" >&2
    exit 1
fi
