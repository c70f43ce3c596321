#!/usr/bin/env bash
# Sets up the machine, builds the release preset and starts the engine demo in a window (until the game
# takes its place). Without a display it says so and runs headless, saving a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
game=build/release/coinmerge
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$game" --engine-demo "$@"
fi
shot="$PWD/build/coinmerge-headless.png"
echo "run: no display found; running headless instead, the last frame goes to $shot"
SDL_AUDIODRIVER=dummy "$game" --headless --engine-demo --frames 3600 --screenshot "$shot" "$@"
echo "run: saved $shot"
