#!/usr/bin/env bash
# Sets up the machine, builds the release preset and starts the game in a window. Without a display it says
# so and plays headless with the built-in test player, saving a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release coinmerge
game=build/release/coinmerge
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$game" "$@"
fi
shot="$PWD/build/coinmerge-headless.png"
echo "run: no display found; playing headless instead, the last frame goes to $shot"
SDL_AUDIODRIVER=dummy "$game" --headless --autoplay --frames 3600 --screenshot "$shot" "$@"
echo "run: saved $shot"
